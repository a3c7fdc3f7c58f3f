// The till's screen and panels, fetched as one when a selling screen is first shown.
export { SalesTerminal } from './pos/SalesTerminal.tsx'
export { terminalPanels } from './pos/TerminalPanels.tsx'
export { SalesInvoiceHandOff } from './fulfilmentHandOff/SalesInvoiceHandOff.tsx'
