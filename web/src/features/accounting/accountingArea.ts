// The accounting area's parts, fetched together.
export { AccountingScreen } from './AccountingScreen.tsx'
