/*
 * Builds the one application window around the web view already held in ShellState, then starts
 * loading the page. open_main_window needs state.view to exist; it records the window in
 * state.window and loads start_path on the app origin. load_icon looks up the icon among the
 * embedded assets, decompresses it and decodes it at the configured size with a pixbuf loader.
 */
#include "gtk/main_window.h"

#include <string>

#include "assets/asset_lookup.h"
#include "assets/brotli_decode.h"
#include "navigation/navigation_policy.h"

namespace lumaro::shell {
namespace {

// The icon comes from the page's own icons, scaled while it is decoded.
GdkPixbuf* load_icon(const StartupSettings& settings) {
  const EmbeddedAsset* asset = nullptr;
  for (const EmbeddedAsset& candidate : settings.assets) {
    // The loop keeps going after a match, so if paths repeat, the last match wins.
    if (candidate.path == settings.window.icon_path) asset = &candidate;
  }
  // A missing or undecodable icon just leaves the window without one.
  if (asset == nullptr) return nullptr;
  Result<std::string> png = decompress_asset(*asset);
  if (!png.ok()) return nullptr;

  GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
  int size = settings.window.icon_size;
  gdk_pixbuf_loader_set_size(loader, size, size);
  GdkPixbuf* icon = nullptr;
  if (gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(png.value->data()),
                              png.value->size(), nullptr) &&
      gdk_pixbuf_loader_close(loader, nullptr)) {
    icon = gdk_pixbuf_loader_get_pixbuf(loader);
    // The pixbuf belongs to the loader, so it is referenced before the loader is released; the
    // caller then owns that reference.
    if (icon != nullptr) g_object_ref(icon);
  } else {
    gdk_pixbuf_loader_close(loader, nullptr);
  }
  g_object_unref(loader);
  return icon;
}

void on_view_close(WebKitWebView*, gpointer window) { gtk_widget_destroy(GTK_WIDGET(window)); }

}  // namespace

void open_main_window(GtkApplication* application, ShellState& state) {
  const WindowSettings& settings = state.settings.window;
  GtkWidget* window = gtk_application_window_new(application);
  gtk_widget_set_name(window, settings.label.c_str());
  gtk_window_set_role(GTK_WINDOW(window), settings.label.c_str());
  gtk_window_set_title(GTK_WINDOW(window), settings.title.c_str());
  gtk_window_set_default_size(GTK_WINDOW(window), settings.width, settings.height);
  if (GdkPixbuf* icon = load_icon(state.settings)) {
    gtk_window_set_icon(GTK_WINDOW(window), icon);
    g_object_unref(icon);
  }

  // The minimum is the view's own size request, so it bounds the page's
  // inner size, not the frame's.
  GtkWidget* view = GTK_WIDGET(state.view);
  // Because the limit is set on the view, the window cannot shrink the page below min_width by
  // min_height.
  gtk_widget_set_size_request(view, settings.min_width, settings.min_height);
  gtk_container_add(GTK_CONTAINER(window), view);
  // When the page asks to close, the whole window is destroyed.
  g_signal_connect(state.view, "close", G_CALLBACK(on_view_close), window);

  state.window = GTK_WINDOW(window);
  // The start address is the origin, a slash and start_path, e.g. a start_path of "index.html"
  // ends in "/index.html".
  std::string start = std::string(app_origin()) + "/" + settings.start_path;
  webkit_web_view_load_uri(state.view, start.c_str());
  gtk_widget_show_all(window);
  gtk_widget_grab_focus(view);
}

}  // namespace lumaro::shell
