import { describe, expect, it } from 'vitest'
import { preparePrintDocument, resolvePrintProfile } from './printDocument.ts'
import { normalizePrintProfile, type PrintPurpose } from './printProfile.ts'

const profile = (purpose: PrintPurpose, changes: Record<string, unknown> = {}) => normalizePrintProfile(changes, purpose)
const Document = '<html><head><title>t</title></head><body><p>x</p></body></html>'

describe('preparing a document for its profile', () => {
  it.each([
    ['an 80 mm roll of variable height', profile('receipt'), {}, { widthMm: 80, heightMm: null, sourceWidthMm: 80, scaleFactor: 1, minimumHeightMm: 0 }, '@page { size: 80mm auto;'],
    ['a 58 mm roll scaled from A4', profile('receipt', { mediaWidthMm: 58, renderStrategy: 'full-page-scaled' }), {}, { widthMm: 210, heightMm: 297, scaleFactor: 3.6206896551724137 }, 'zoom: 3.6206896551724137;'],
    ['forced portrait media on 80 × 50', profile('label', { mediaWidthMm: 80, mediaHeightMm: 50 }), { forcePortraitMedia: true }, { widthMm: 80, heightMm: 81, minimumHeightMm: 0 }, '@page { size: 80mm 81mm;'],
    ['forced portrait media of variable height', profile('receipt'), { forcePortraitMedia: true }, { widthMm: 80, heightMm: null, minimumHeightMm: 81 }, 'size: 80mm auto'],
    ['a landscape label', profile('label', { mediaWidthMm: 60, mediaHeightMm: 40, orientation: 'landscape' }), {}, { widthMm: 40, heightMm: 60, sourceWidthMm: 40 }, '@page { size: 40mm 60mm;'],
  ])('%s', (_name, given, options, page, rule) => {
    const prepared = preparePrintDocument(Document, given, options)
    expect(prepared.page).toMatchObject(page)
    expect(prepared.html).toContain(rule)
  })

  it('lays the body out at the source width with the margins and caps the content width', () => {
    const { html } = preparePrintDocument(Document, profile('receipt'))
    expect(html).toContain('width: 80mm; max-width: 80mm; min-width: 80mm;')
    expect(html).toContain('padding: 2mm 4mm 2mm 4mm;')
    expect(html).toContain('body > * { max-width: 72mm; }')
    expect(html.indexOf('id="quillmar-print-profile"')).toBeLessThan(html.indexOf('</head>'))
  })

  it('adds the driver-form print rule only for WebView2', () => {
    const rule = '@media print { @page { size: auto; margin: 0 !important; } }'
    expect(preparePrintDocument(Document, profile('receipt')).html).toContain(rule)
    expect(preparePrintDocument(Document, profile('receipt', { printProvider: 'windows-gdi' })).html).not.toContain(rule)
  })

  it.each([
    ['ESC/POS with exact media', { printProvider: 'escpos', renderStrategy: 'exact-media' }, true],
    ['GDI', { printProvider: 'windows-gdi' }, true],
    ['raster at DPI with WebView2', { renderStrategy: 'raster-at-dpi' }, true],
    ['WebView2 with exact media', { renderStrategy: 'exact-media' }, false],
  ])('rasterises for %s: %s', (_name, changes, rasterized) => {
    const prepared = preparePrintDocument(Document, profile('receipt', changes))
    expect(prepared.page.rasterized).toBe(rasterized)
    expect(prepared.html.includes('id="quillmar-rasterize"')).toBe(rasterized)
    if (rasterized) expect(prepared.html.indexOf('quillmar-rasterize')).toBeLessThan(prepared.html.indexOf('</body>'))
  })

  it('removes the page rules of style elements and nothing in the text', () => {
    const html = '<html><head><style>body{} @page { size: A4; margin: 15mm; } p{}</style></head><body><p>Note: @page { size: A4 } stays</p></body></html>'
    const prepared = preparePrintDocument(html, profile('receipt'))
    expect(prepared.html.indexOf('@page')).toBe(prepared.html.indexOf('@page { size: 80mm auto; margin: 0 !important; }'))
    expect(prepared.html).not.toContain('size: A4; margin: 15mm;')
    expect(prepared.html).toContain('<p>Note: @page { size: A4 } stays</p>')
  })

  it('puts the style at the start of a document without a head', () => {
    expect(preparePrintDocument('<p>x</p>', profile('office')).html.startsWith('<style id="quillmar-print-profile">')).toBe(true)
  })
})

describe('resolving a profile with a media override', () => {
  it('derives the printable width and takes a null height', () => {
    const resolved = resolvePrintProfile(profile('label'), 'label', { widthMm: 40, heightMm: null })
    expect(resolved).toMatchObject({ mediaWidthMm: 40, printableWidthMm: 38, mediaHeightMm: null })
    expect(resolvePrintProfile(profile('label'), 'label', { widthMm: 40 }).mediaHeightMm).toBe(25.4)
  })
})
