// The payroll area's screens, fetched together.
export { PayrollScreen } from './PayrollScreen.tsx'
export { TaxConfigurationPanel } from './tax/TaxConfigurationPanel.tsx'
export { ManageScreen } from './manage/ManageScreen.tsx'
export { LoansScreen } from './loans/LoansScreen.tsx'
export { ExemptionsTab } from './inputs/PayrollInputsTab.tsx'
