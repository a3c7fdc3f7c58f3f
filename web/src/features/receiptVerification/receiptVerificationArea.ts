// The receipt verification area's parts, fetched together.
export { ReceiptVerificationPage } from './ReceiptVerificationPage.tsx'
