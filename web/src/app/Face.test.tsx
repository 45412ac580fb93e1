import { render } from 'preact';
import { afterEach, describe, expect, it } from 'vitest';
import { Face } from './Face';

const root = document.createElement('div');
afterEach(() => render(null, root));

function drawn(...args: Parameters<typeof Face>) {
  render(Face(...args), root);
  return root.querySelector('svg')!;
}

describe('Face', () => {
  it('is a picture named by its title', () => {
    const face = drawn({ face: 'slipping', title: 'Slipping' });
    expect(face.getAttribute('role')).toBe('img');
    expect(face.getAttribute('aria-label')).toBe('Slipping');
    expect(face.hasAttribute('aria-hidden')).toBe(false);
  });

  it('is hidden from assistive technology when its word stands beside it', () => {
    const face = drawn({ face: 'great', title: '' });
    expect(face.getAttribute('aria-hidden')).toBe('true');
    expect(face.hasAttribute('role')).toBe(false);
    expect(face.hasAttribute('aria-label')).toBe(false);
  });

  it.each([
    ['great', 'var(--face-great)'],
    ['off', 'var(--face-off)'],
  ] as const)('fills a %s face with its theme colour', (name, colour) => {
    expect(drawn({ face: name, title: '' }).querySelector('circle')?.getAttribute('fill')).toBe(colour);
  });

  it('draws no score as an empty dashed outline', () => {
    const outline = drawn({ face: 'none', title: 'No check-in yet' }).querySelector('circle');
    expect(outline?.getAttribute('fill')).toBe('none');
    expect(outline?.getAttribute('stroke-dasharray')).toBe('5 5');
  });
});
