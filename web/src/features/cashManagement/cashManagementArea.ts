// The cash management area's parts, fetched together.
export { CashEvacuationScreen } from './CashEvacuationScreen.tsx'
