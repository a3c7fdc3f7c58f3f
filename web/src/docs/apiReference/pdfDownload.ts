export const PdfFileName = 'Quillmar-API-Reference.pdf'
export const PdfLibraryMissingText =
  'The PDF could not be made because its library did not load. Check the connection, reload the page and try again.'
export const PdfFailedText = 'The PDF could not be made. Reload the page and try again.'

interface PdfMaker {
  createPdf: (definition: object) => { download: (fileName: string) => Promise<void> }
}

// pdfmake and its two fonts travel with the page and load on first use.
export async function loadPdfMaker(): Promise<PdfMaker> {
  const [pdfMake, helvetica, courier] = await Promise.all([
    import('pdfmake/build/pdfmake.js'),
    import('pdfmake/build/standard-fonts/Helvetica.js'),
    import('pdfmake/build/standard-fonts/Courier.js'),
  ])
  pdfMake.default.addFontContainer(helvetica.default)
  pdfMake.default.addFontContainer(courier.default)
  return pdfMake.default
}

// Saves the document; null when done, else the text to show.
export async function downloadPdf(definition: object, load: () => Promise<PdfMaker> = loadPdfMaker): Promise<string | null> {
  let maker: PdfMaker
  try {
    maker = await load()
  } catch (error) {
    console.error('ApiReference: PDF library did not load', error)
    return PdfLibraryMissingText
  }
  try {
    await maker.createPdf(definition).download(PdfFileName)
    return null
  } catch (error) {
    console.error('ApiReference: PDF failed', error)
    return PdfFailedText
  }
}
