// The fulfilment area's screens, fetched as one when the first is shown.
export { FulfilmentInvoiceScreen } from './FulfilmentInvoiceScreen.tsx'
export { FulfilmentQueueScreen } from './FulfilmentQueueScreen.tsx'
