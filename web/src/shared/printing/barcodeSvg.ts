import JsBarcode from 'jsbarcode'

export interface Code128Options {
  width: number
  height: number
  margin: number
  displayValue: boolean
  fontSize?: number
}

const SvgNamespace = 'http://www.w3.org/2000/svg'

// A Code 128 barcode as standalone SVG markup sized by its own view box; null
// where there is no document to draw in.
export function code128Svg(value: string, options: Code128Options, label?: string): string | null {
  if (typeof document === 'undefined') return null
  const svg = document.createElementNS(SvgNamespace, 'svg')
  JsBarcode(svg, value, {
    format: 'CODE128',
    width: options.width,
    height: options.height,
    margin: options.margin,
    displayValue: options.displayValue,
    fontSize: options.fontSize ?? 12,
    background: '#ffffff',
    lineColor: '#000000',
  })
  const width = svg.getAttribute('width')?.replace('px', '') ?? '0'
  const height = svg.getAttribute('height')?.replace('px', '') ?? '0'
  svg.setAttribute('viewBox', `0 0 ${width} ${height}`)
  if (label !== undefined) {
    svg.setAttribute('role', 'img')
    svg.setAttribute('aria-label', label)
  }
  return new XMLSerializer().serializeToString(svg)
}
