import { downloadBlob } from '../../../platform/export/csv.ts'
import { loadHelveticaPdf, type PdfBuilder } from '../../../shared/pdf/pdfMaker.ts'
import { layOutOrder, type LayoutDocument } from './orderPdfLayout.ts'
import { orderFileName, type PurchaseOrder } from './purchaseOrder.ts'

// The order's layout made into a pdfmake document: A4, no margins, each
// line placed where the layout put it, pages as the layout broke them.

const PointsPerMm = 72 / 25.4
export const OrderPdfFailedText = 'The PDF could not be made. Reload the page and try again.'

export function orderPdfDefinition(order: PurchaseOrder): object {
  const pages: object[][] = [[]]
  const document: LayoutDocument = {
    text: (text, xMm, yMm, { size, bold }) => { pages.at(-1)?.push({ text, fontSize: size, bold, absolutePosition: { x: xMm * PointsPerMm, y: yMm * PointsPerMm } }) },
    newPage: () => { pages.push([]) },
  }
  layOutOrder(order, document)
  return {
    pageSize: 'A4',
    pageMargins: [0, 0, 0, 0],
    info: { title: order.orderNo || 'Purchase Order' },
    defaultStyle: { font: 'Helvetica' },
    content: pages.flatMap((items, index) => (index === 0 ? items : [{ text: '', pageBreak: 'before' }, ...items])),
  }
}

// Downloads the order's PDF; null when done, else the text to show.
export async function downloadOrderPdf(order: PurchaseOrder, load: () => Promise<PdfBuilder> = loadHelveticaPdf): Promise<string | null> {
  try {
    const bytes = await (await load()).createPdf(orderPdfDefinition(order)).getBuffer()
    downloadBlob(orderFileName(order.orderNo, 'pdf'), new Blob([bytes as BlobPart], { type: 'application/pdf' }), 'application/pdf')
    return null
  } catch (error) {
    console.error('PurchaseOrders: PDF failed', error)
    return OrderPdfFailedText
  }
}
