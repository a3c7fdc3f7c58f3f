// The support pages and dialogs, fetched as one when the first is shown.
export { HostSupportPage } from './HostSupportPage.tsx'
export { SupportDiagnosticsDialog } from './SupportDiagnosticsDialog.tsx'
