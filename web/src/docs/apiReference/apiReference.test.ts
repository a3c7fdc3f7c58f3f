import { describe, expect, it, vi } from 'vitest'
import { readDocumentBlocks } from './documentBlocks.ts'
import { pdfDefinition } from './pdfDefinition.ts'
import { downloadPdf, loadPdfMaker } from './pdfDownload.ts'
import { sectionInView } from './sectionInView.ts'
import { applyTheme, initialTheme, toggleTheme } from './theme.ts'
import pageSource from '../../../docs/api-reference.html?raw'

const page = (): Document => new DOMParser().parseFromString(pageSource, 'text/html')

describe('the API reference document', () => {
  it('has the title, the sections and the endpoints of the integration API', () => {
    const doc = page()
    expect(doc.title).toBe('Quillmar Integration API')
    expect(doc.querySelector('h1')?.textContent).toBe('Integration API Reference')
    expect(doc.querySelector('.version')?.textContent).toBe('v1')
    const sections = Array.from(doc.querySelectorAll('main section[id] > h2'), (h) => h.textContent)
    expect(sections).toEqual([
      'Getting Started', 'Authentication', 'Response Format', 'Catalog', 'Orders', 'Commands', 'Sales', 'Customers',
      'Stock', 'Analytics', 'Transactions', 'Webhooks', 'Scopes & Permissions', 'Rate Limits', 'Error Reference',
    ])
    // Every section has its navigation entry, in the same order.
    const targets = Array.from(doc.querySelectorAll<HTMLAnchorElement>('#doc-nav a'), (a) => a.getAttribute('href'))
    expect(targets).toEqual(Array.from(doc.querySelectorAll('main section[id]'), (s) => `#${s.id}`))
    const endpoints = Array.from(doc.querySelectorAll('h3.endpoint'), (h) => h.textContent.replace(/\s+/g, ' ').trim())
    expect(endpoints).toEqual([
      'GET /v1/catalog', 'GET /v1/catalog/{productId}', 'POST /v1/orders', 'GET /v1/orders', 'GET /v1/orders/{orderId}',
      'PATCH /v1/products/{productId}/prices', 'POST /v1/stock/adjustments', 'GET /v1/commands/{commandId}',
      'GET /v1/sales', 'GET /v1/customers', 'GET /v1/stock', 'GET /v1/analytics', 'GET /v1/transactions',
    ])
    expect(doc.querySelector('#download-pdf')?.textContent).toBe('Download PDF')
    // Its one script is its own module; nothing runs inline.
    expect(Array.from(doc.scripts, (s) => s.getAttribute('src'))).toEqual(['/src/docs/apiReference/main.ts'])
  })
})

describe('the PDF of the reference', () => {
  const fixture = (): Element => {
    const main = document.createElement('main')
    main.innerHTML = `
      <h1>Reference</h1>
      <div data-pdf="skip"><p>not printed</p></div>
      <section><h2>Orders</h2>
        <p>Send   an order.</p>
        <ol><li>First <code>step</code></li><li>Second</li></ol>
        <h3 class="endpoint"><span>POST</span> <code>/v1/orders</code></h3>
        <pre><code>{
  "a": 1
}</code></pre>
        <table><tr><th>Field</th><th>Meaning</th></tr><tr><td><code>items</code></td><td><p>Lines</p></td></tr><tr><td>only one</td></tr></table>
      </section>`
    return main
  }

  it('reads headings, paragraphs, lists, code and tables in reading order', () => {
    expect(readDocumentBlocks(fixture())).toEqual([
      { kind: 'heading', level: 1, text: 'Reference' },
      { kind: 'heading', level: 2, text: 'Orders' },
      { kind: 'paragraph', text: 'Send an order.' },
      { kind: 'list', ordered: true, items: ['First step', 'Second'] },
      { kind: 'heading', level: 3, text: 'POST /v1/orders' },
      { kind: 'code', text: '{\n  "a": 1\n}' },
      { kind: 'table', header: ['Field', 'Meaning'], rows: [['items', 'Lines'], ['only one']] },
    ])
  })

  // Loading pdfmake itself takes seconds on a busy machine.
  it('makes an A4 PDF of the whole page with pdfmake', { timeout: 60_000 }, async () => {
    const definition = pdfDefinition('Quillmar Integration API', readDocumentBlocks(page().querySelector('main') ?? fixture()))
    expect(definition).toMatchObject({ pageSize: 'A4', info: { title: 'Quillmar Integration API' } })
    const pdfMake = await loadPdfMaker()
    const bytes = await (pdfMake.createPdf(definition) as unknown as { getBuffer: () => Promise<Uint8Array> }).getBuffer()
    expect(new TextDecoder().decode(bytes.subarray(0, 5))).toBe('%PDF-')
  })

  it('saves it as Quillmar-API-Reference.pdf', async () => {
    const download = vi.fn(() => Promise.resolve())
    const problem = await downloadPdf({}, () => Promise.resolve({ createPdf: () => ({ download }) }))
    expect([problem, download.mock.calls]).toEqual([null, [['Quillmar-API-Reference.pdf']]])
  })

  it.each([
    ['the library does not load', () => Promise.reject(new TypeError('Failed to fetch dynamically imported module')), 'its library did not load'],
    ['the document fails', () => Promise.resolve({ createPdf: () => ({ download: () => Promise.reject(new Error('x')) }) }), 'The PDF could not be made.'],
  ])('says so in plain words when %s', async (_what, load, text) => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined)
    const problem = await downloadPdf({}, load)
    expect(problem).toContain(text)
    expect(problem).not.toMatch(/fetch|module|Error/)
  })
})

describe('the navigation highlight', () => {
  const sections = [
    { id: 'a', top: -900 },
    { id: 'b', top: 40 },
    { id: 'c', top: 500 },
  ]
  it.each([
    { what: 'the last section past the reading line', list: sections, atEnd: false, expected: 'b' },
    { what: 'the first section before any is reached', list: sections.map((s) => ({ ...s, top: s.top + 2000 })), atEnd: false, expected: 'a' },
    { what: 'the last section at the end of the page', list: sections, atEnd: true, expected: 'c' },
    { what: 'nothing without sections', list: [], atEnd: false, expected: null },
  ])('marks $what', ({ list, atEnd, expected }) => {
    expect(sectionInView(list, 120, atEnd)).toBe(expected)
  })
})

describe('the theme', () => {
  const prefers = (dark: boolean): void => {
    vi.stubGlobal('matchMedia', (query: string) => ({ matches: dark && query === '(prefers-color-scheme: dark)' }))
  }

  it.each([
    { stored: null, systemDark: true, expected: 'dark' },
    { stored: null, systemDark: false, expected: 'light' },
    { stored: 'light', systemDark: true, expected: 'light' },
    { stored: 'dark', systemDark: false, expected: 'dark' },
    { stored: 'sepia', systemDark: false, expected: 'light' },
  ])('starts $expected with docs-theme $stored and a dark system $systemDark', ({ stored, systemDark, expected }) => {
    prefers(systemDark)
    if (stored !== null) localStorage.setItem('docs-theme', stored)
    expect(initialTheme()).toBe(expected)
    vi.unstubAllGlobals()
  })

  it('switches and keeps the choice under docs-theme', () => {
    const root = document.createElement('html')
    applyTheme(root, 'light')
    expect([toggleTheme(root), root.dataset.theme, localStorage.getItem('docs-theme')]).toEqual(['dark', 'dark', 'dark'])
    expect([toggleTheme(root), localStorage.getItem('docs-theme')]).toEqual(['light', 'light'])
  })
})
