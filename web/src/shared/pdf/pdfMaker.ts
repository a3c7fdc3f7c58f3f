// pdfmake with its built-in Helvetica, loaded on first use, so a page that
// never makes a PDF never fetches it.

export interface PdfBuilder {
  createPdf: (definition: object) => { getBuffer: () => Promise<Uint8Array> }
}

export async function loadHelveticaPdf(): Promise<PdfBuilder> {
  const [pdfMake, helvetica] = await Promise.all([import('pdfmake/build/pdfmake.js'), import('pdfmake/build/standard-fonts/Helvetica.js')])
  pdfMake.default.addFontContainer(helvetica.default)
  return pdfMake.default
}
