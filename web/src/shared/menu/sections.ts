// The menu's four sections: the name the service sends, the label shown and
// the permission that opens it.
export type SectionId = 'administrative' | 'operations' | 'sales' | 'reporting'

export interface Section {
  id: SectionId
  sent: string
  label: string
  permission: string
}

export const Sections: readonly Section[] = [
  { id: 'administrative', sent: 'Admin', label: 'Administrative', permission: 'admin.view' },
  { id: 'operations', sent: 'Operations', label: 'Operations', permission: 'operations.view' },
  { id: 'sales', sent: 'Sales', label: 'Sales', permission: 'sales.view' },
  { id: 'reporting', sent: 'Reports', label: 'Reporting', permission: 'reports.view' },
]
