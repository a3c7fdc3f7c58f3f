import type { ComponentType } from 'react'

// A tab of the payroll management page that another area draws (attendance
// groups); `app/` hands it to the payroll screens.
export interface PayrollManagementTab {
  key: string
  label: string
  // Under the page's own address.
  path: string
  roles: readonly number[]
  Body: ComponentType
}
