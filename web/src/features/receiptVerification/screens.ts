import { lazyArea } from '../../platform/routing/lazyArea.ts'

export { VerificationPath } from '../../shared/printing/receipts/verificationUrl.ts'
export { VerificationFrame } from './VerificationFrame.tsx'

// The public page a receipt's QR code opens, fetched only when it is the address.
const verification = lazyArea(() => import('./receiptVerificationArea.ts'))
export const ReceiptVerificationScreen = verification((area) => area.ReceiptVerificationPage)
