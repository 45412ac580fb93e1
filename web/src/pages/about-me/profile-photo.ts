// A chosen picture made into the profile photo: the centred square of the
// picture, at most 256 pixels a side, as a JPEG data URL. Drawing needs the
// browser's canvas, so this one step lives on the page; any failure gives null.

export type PhotoCut = { left: number; top: number; side: number; size: number };

/** The centred square of a picture and the size it is drawn at; null for a picture without area. */
export function photoCut(width: number, height: number): PhotoCut | null {
  if (!(width > 0) || !(height > 0)) return null;
  const side = Math.min(width, height);
  return { left: (width - side) / 2, top: (height - side) / 2, side, size: Math.min(256, side) };
}

function readAsDataUrl(file: Blob): Promise<string | null> {
  return new Promise((resolve) => {
    const reader = new FileReader();
    reader.onload = () => resolve(typeof reader.result === 'string' ? reader.result : null);
    reader.onerror = () => resolve(null);
    reader.readAsDataURL(file);
  });
}

function decode(url: string): Promise<HTMLImageElement | null> {
  return new Promise((resolve) => {
    const image = new Image();
    image.onload = () => resolve(image);
    image.onerror = () => resolve(null);
    image.src = url;
  });
}

export async function makeProfilePhoto(file: File): Promise<string | null> {
  try {
    if (!file.type.startsWith('image/')) return null;
    const url = await readAsDataUrl(file);
    if (!url) return null;
    const image = await decode(url);
    const cut = image && photoCut(image.naturalWidth, image.naturalHeight);
    if (!image || !cut) return null;
    const canvas = document.createElement('canvas');
    canvas.width = cut.size;
    canvas.height = cut.size;
    const context = canvas.getContext('2d');
    if (!context) return null;
    context.imageSmoothingEnabled = true;
    context.imageSmoothingQuality = 'high';
    context.drawImage(image, cut.left, cut.top, cut.side, cut.side, 0, 0, cut.size, cut.size);
    const result = canvas.toDataURL('image/jpeg', 0.82);
    return result.startsWith('data:image/') ? result : null;
  } catch {
    return null;
  }
}
