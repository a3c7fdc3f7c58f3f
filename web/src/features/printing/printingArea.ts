// The printing area's parts, fetched together.
export { PrinterPanelSection, ReprintReceipt, ReprintReceiptRoute } from './PrintingRoutes.tsx'
