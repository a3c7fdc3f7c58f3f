export const DefaultRowHeight = 102
// Rows drawn beyond the view's edges: the scroll moves the window every frame,
// so two rows cover a frame's scrolling without drawing a page of hidden ones.
export const Overscan = 2
// The gap left between rows inside a row's slot.
export const RowGap = 6

export interface VirtualWindowInput {
  rowCount: number
  rowHeight: number
  // The table body's top edge relative to the window's top (negative once scrolled past).
  bodyTop: number
  windowHeight: number
}

export interface VirtualWindow {
  first: number
  last: number
  totalHeight: number
}

// Which rows to render for where the body sits in the window: the visible rows
// plus the overscan on either side.
export function virtualWindow({ rowCount, rowHeight, bodyTop, windowHeight }: VirtualWindowInput): VirtualWindow {
  const totalHeight = rowCount * rowHeight
  const hiddenTop = Math.max(0, -bodyTop)
  const visibleBottom = Math.min(totalHeight, windowHeight - bodyTop)
  const first = Math.max(0, Math.floor(hiddenTop / rowHeight) - Overscan)
  const last = Math.min(rowCount, Math.ceil(Math.max(hiddenTop, visibleBottom) / rowHeight) + Overscan)
  return { first, last: Math.max(first, last), totalHeight }
}

// How many rows a window of that height can show at most with the overscan:
// the rows of one window each take a slot of their own (index modulo this).
export const slotCount = (windowHeight: number, rowHeight: number): number => Math.ceil(Math.max(0, windowHeight) / rowHeight) + 2 * Overscan + 1

export const rowOffset = (index: number, rowHeight: number): number => index * rowHeight

// Grid tracks from column widths: "30%" becomes 30fr, a fixed width stays, none takes an equal share.
export function gridTemplate(widths: readonly (string | undefined)[]): string {
  return widths.map((width) => (width === undefined || width === '' ? '1fr' : width.endsWith('%') ? `${width.slice(0, -1)}fr` : width)).join(' ')
}
