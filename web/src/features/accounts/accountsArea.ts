// The customer and supplier accounts area's parts, fetched together.
export { TransactorsScreen } from './TransactorsScreen.tsx'
