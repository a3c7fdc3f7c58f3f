import { describe, expect, it } from 'vitest'
import { csvText } from '../../platform/export/csv.ts'
import { staffActionsOf, type StaffRights } from './staffRights.ts'
import { formValuesOf, payloadOf } from './staffForm.ts'
import { britishDate, shownStaff, staffCsvRows, statusOf, yearsText } from './staffModel.ts'
import { StaffReader, type StaffRecord } from './staffReaders.ts'

const staff = (staffId: number, fullName: string, extra: Record<string, unknown> = {}): StaffRecord =>
  StaffReader.parse({ staffId, fullName, active: true, disengaged: false, outlet: 'Corner Shop', ...extra })

describe('staff records', () => {
  it.each([
    ['2024-03-05T00:00:00', '05 Mar 2024'],
    ['2024-03-05', '05 Mar 2024'],
    ['1999-12-31T23:30:00Z', '31 Dec 1999'],
    ['2024-13-01', ''],
    ['2024-00-10', ''],
    ['', ''],
    [null, ''],
  ])('the British date of %s is "%s"', (value, text) => {
    expect(britishDate(value)).toBe(text)
  })

  it.each([
    [null, ''],
    [0, '< 1 yr'],
    [1, '1 yr'],
    [7, '7 yrs'],
  ])('%s years read "%s"', (years, text) => {
    expect(yearsText(years)).toBe(text)
  })

  it.each([
    [{ active: true, disengaged: false }, 'Active'],
    [{ active: false, disengaged: false }, 'On Leave'],
    [{ active: true, disengaged: true }, 'Disengaged'],
  ])('%o is %s', (flags, status) => {
    expect(statusOf(flags)).toBe(status)
  })

  it('exports exactly the shown rows of the search "ann", in the shown order, every cell quoted', () => {
    const rows = [
      staff(1, 'Zainab Annan', { resumedOn: '2020-01-02', yearsSpent: 4, designatedGroup: 'Tills', userGroup: 'Own' }),
      staff(2, 'Tunde Bakare'),
      staff(3, 'Ann "Nnenna" Okafor', { yearsSpent: 0, outlet: 'All Outlets' }),
      staff(4, 'Hannah Eze', { disengaged: true }),
    ]
    const shown = shownStaff(rows, { showDisengaged: false, search: 'ann', sort: { column: 'name', ascending: false } })
    expect(shown.map((row) => row.staffId)).toEqual([1, 3])
    expect(csvText(staffCsvRows(shown)).split('\n')).toEqual([
      '"Attn ID","Name","Phone","Email","Birthday","Qualification","Designation","Resumption Date","Years","Username","User Group","Outlet","Status"',
      '"","Zainab Annan","","","","","","02 Jan 2020","4 yrs","","Tills","Corner Shop","Active"',
      '"","Ann ""Nnenna"" Okafor","","","","","","","< 1 yr","","","—","Active"',
    ])
  })

  const rights: StaffRights = { staff: true, accounts: true, designations: true, userGroups: true, readLogs: true, adminUser: false, passwordChanges: true }
  it.each([
    { name: 'the system account', record: staff(11, 'System', { username: 'system' }), granted: rights, actions: ['details'] },
    { name: 'a member without an account', record: staff(2, 'Tunde'), granted: rights, actions: ['details', 'edit', 'status', 'disengage', 'delete', 'create-account'] },
    { name: 'a member with an account', record: staff(3, 'Ann', { username: 'ann' }), granted: rights, actions: ['details', 'edit', 'status', 'disengage', 'roles', 'user-group', 'password'] },
    { name: 'a disengaged member', record: staff(4, 'Hannah', { disengaged: true, username: 'h' }), granted: { ...rights, passwordChanges: false }, actions: ['details', 'edit', 're-engage', 'roles', 'user-group'] },
    { name: 'a viewer without the staff roles', record: staff(2, 'Tunde'), granted: { ...rights, staff: false, accounts: false }, actions: ['details'] },
  ])('$name offers $actions', ({ record, granted, actions }) => {
    expect(staffActionsOf(record, granted)).toEqual(actions)
  })

  it('saves no guarantor for a row whose first name is blank, and trims the rest', () => {
    const values = formValuesOf(staff(5, 'Chidi Obi', { firstName: ' Chidi ', lastName: 'Obi', qualificationId: 1, outletId: 5, resumedOn: '2021-06-01T00:00:00' }))
    const payload = payloadOf({
      ...values,
      guarantors: [
        { firstName: '  ', lastName: 'Nobody', mobileNo: '1', emailAddress: '', relationship: 'Aunt' },
        { firstName: ' Ada ', lastName: 'Obi ', mobileNo: '0803', emailAddress: ' ', relationship: 'Sister' },
      ],
    })
    expect(payload).toMatchObject({ firstName: 'Chidi', resumedOn: '2021-06-01', emailAddress: null, attendanceId: null, designationId: null })
    expect(payload.guarantors).toEqual([{ firstName: 'Ada', lastName: 'Obi', mobileNo: '0803', emailAddress: null, relationship: 'Sister' }])
  })
})
