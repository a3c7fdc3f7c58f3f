import { showToast } from '../../kit/toastStore.ts'
import { PrintDispatcher } from '../../shared/printing/printDispatcher.ts'
import { PrintOperationalError } from '../../shared/printing/printFailure.ts'
import type { DeliveryOrder } from './orderDeskService.ts'
import { allOrdersHtml, orderA4Html, orderSlipHtml } from './orderPrints.ts'
import { dateTimeText } from './orderTexts.ts'

export const OrderPrintFailedText = 'The order could not be printed.'
const A4Landscape = { widthMm: 297, heightMm: 210 }

type Dispatcher = Pick<typeof PrintDispatcher, 'printHtml'>

async function send(print: Parameters<Dispatcher['printHtml']>[0], dispatcher: Dispatcher): Promise<void> {
  try {
    await dispatcher.printHtml(print)
  } catch (error) {
    showToast(error instanceof PrintOperationalError ? error.message : OrderPrintFailedText, 'error')
  }
}

// Every print of the desk goes through the page's one print road.
export const OrderPrinting = {
  one(order: DeliveryOrder, form: 'a4' | 'slip', company: string, dispatcher: Dispatcher = PrintDispatcher): Promise<void> {
    const operationId = `delivery-order-${form}-${crypto.randomUUID()}`
    return form === 'a4'
      ? send({ html: orderA4Html(order, company), purpose: 'office', operationId }, dispatcher)
      : send({ html: orderSlipHtml(order, company), purpose: 'receipt', operationId, measureVariableHeight: true }, dispatcher)
  },
  all(orders: readonly DeliveryOrder[], dispatcher: Dispatcher = PrintDispatcher): Promise<void> {
    const html = allOrdersHtml(orders, dateTimeText(new Date().toISOString()))
    return send({ html, purpose: 'office', operationId: `delivery-orders-${crypto.randomUUID()}`, mediaOverride: A4Landscape }, dispatcher)
  },
}
