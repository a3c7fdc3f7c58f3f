// The part of pdfmake's browser build that the reference page uses; the
// package ships no types of its own.
declare module 'pdfmake/build/pdfmake.js' {
  interface PdfDocument {
    download: (fileName: string) => Promise<void>
    getBuffer: () => Promise<Uint8Array>
  }
  interface PdfMake {
    createPdf: (definition: object) => PdfDocument
    addFontContainer: (container: object) => void
  }
  const pdfMake: PdfMake
  export default pdfMake
}

declare module 'pdfmake/build/standard-fonts/*.js' {
  const fontContainer: object
  export default fontContainer
}
