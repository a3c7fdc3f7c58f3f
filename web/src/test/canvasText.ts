import { vi } from 'vitest'

// jsdom draws no canvas; the barcode library only measures its caption text on one.
export function stubCanvasText(): void {
  vi.spyOn(HTMLCanvasElement.prototype, 'getContext').mockImplementation(
    () => ({ font: '', measureText: (text: string) => ({ width: text.length * 7 }) }) as unknown as CanvasRenderingContext2D,
  )
}
