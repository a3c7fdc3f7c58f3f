import type { StaffRecord } from './staffReaders.ts'

// What the staff screens derive from a record: status, group, search, order and the export.

export const SystemStaffId = 11
export const isSystemAccount = (staff: Pick<StaffRecord, 'staffId'>): boolean => staff.staffId === SystemStaffId

export type StaffStatus = 'Active' | 'On Leave' | 'Disengaged'
export const StaffStatuses: readonly StaffStatus[] = ['Active', 'On Leave', 'Disengaged']

export const statusOf = (staff: Pick<StaffRecord, 'active' | 'disengaged'>): StaffStatus =>
  staff.disengaged ? 'Disengaged' : staff.active ? 'Active' : 'On Leave'

// The group linked to the designation takes precedence over the assigned one.
export const effectiveGroupOf = (staff: Pick<StaffRecord, 'designatedGroup' | 'userGroup'>): string => staff.designatedGroup || staff.userGroup

const AllOutletsName = 'all outlets'
export const isAllOutlets = (name: string): boolean => name.trim().toLowerCase() === AllOutletsName
export const outletText = (name: string): string => (name === '' || isAllOutlets(name) ? '—' : name)

const Months = ['Jan', 'Feb', 'Mar', 'Apr', 'May', 'Jun', 'Jul', 'Aug', 'Sep', 'Oct', 'Nov', 'Dec']

// The date part of an ISO text (a date field's value).
export const dateField = (value: string | null | undefined): string => (value ?? '').slice(0, 10)

// "05 Mar 2024", read from the date part alone so no time zone moves the day; "" when unreadable.
export function britishDate(value: string | null | undefined): string {
  const match = /^(\d{4})-(\d{2})-(\d{2})/.exec(value ?? '')
  if (!match) return ''
  const [, year, month, day] = match
  const name = Months.at(Number(month) - 1)
  return name === undefined || month === '00' ? '' : `${day} ${name} ${year}`
}

export function yearsText(years: number | null): string {
  if (years === null) return ''
  if (years === 0) return '< 1 yr'
  return years === 1 ? '1 yr' : `${String(years)} yrs`
}

export function matchesSearch(staff: StaffRecord, search: string): boolean {
  const needle = search.trim().toLowerCase()
  if (needle === '') return true
  return [staff.fullName, staff.designation, staff.mobileNo, staff.emailAddress, staff.username, staff.attendanceId, staff.outlet].some((field) =>
    (field ?? '').toLowerCase().includes(needle),
  )
}

export type SortColumn = 'name' | 'designation' | 'outlet' | 'status' | 'userGroup' | 'resumedOn'
export interface StaffSort {
  column: SortColumn
  ascending: boolean
}

const sortText: Record<SortColumn, (staff: StaffRecord) => string> = {
  name: (staff) => staff.fullName,
  designation: (staff) => staff.designation,
  outlet: (staff) => outletText(staff.outlet),
  status: statusOf,
  userGroup: effectiveGroupOf,
  resumedOn: (staff) => dateField(staff.resumedOn),
}

export function sortStaff(rows: readonly StaffRecord[], sort: StaffSort): StaffRecord[] {
  const textOf = sortText[sort.column]
  const sorted = [...rows].sort((a, b) => textOf(a).toLowerCase().localeCompare(textOf(b).toLowerCase()))
  return sort.ascending ? sorted : sorted.reverse()
}

// Choosing the sorted column again reverses it; another column starts ascending.
export const nextSort = (sort: StaffSort, column: SortColumn): StaffSort =>
  sort.column === column ? { column, ascending: !sort.ascending } : { column, ascending: true }

// The rows shown: disengaged staff only while their display is on, then the search, then the order.
export function shownStaff(rows: readonly StaffRecord[], options: { showDisengaged: boolean; search: string; sort: StaffSort }): StaffRecord[] {
  const kept = rows.filter((staff) => (options.showDisengaged || !staff.disengaged) && matchesSearch(staff, options.search))
  return sortStaff(kept, options.sort)
}

export const StaffCsvHeader = ['Attn ID', 'Name', 'Phone', 'Email', 'Birthday', 'Qualification', 'Designation', 'Resumption Date', 'Years', 'Username', 'User Group', 'Outlet', 'Status']

export function staffCsvRows(rows: readonly StaffRecord[]): string[][] {
  return [
    StaffCsvHeader,
    ...rows.map((staff) => [
      staff.attendanceId ?? '',
      staff.fullName,
      staff.mobileNo,
      staff.emailAddress ?? '',
      britishDate(staff.dateOfBirth),
      staff.qualification,
      staff.designation,
      britishDate(staff.resumedOn),
      yearsText(staff.yearsSpent),
      staff.username ?? '',
      effectiveGroupOf(staff),
      outletText(staff.outlet),
      statusOf(staff),
    ]),
  ]
}
