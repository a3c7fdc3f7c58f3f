// The refunds area's parts, fetched together.
export { RefundScreen } from './RefundScreen.tsx'
