import { describe, expect, it } from 'vitest'
import { attendanceFileProblem, importedText, minutesText, serviceDayText, spanText, statusText, workingShiftName } from './attendanceRules.ts'
import { chosenStaffIds, formOfBody, grantBody, grantedText, grantForm } from './freeDayRules.ts'
import { editableRows, enabledShifts, firstNewDate, newRow, shiftChoices, shiftRowsProblem, type ShiftRow } from './shiftRules.ts'

const people = [
  { staffId: 1, staff: 'Ann Okafor', groupId: 1, group: 'Head office', active: true },
  { staffId: 2, staff: 'Tunde Bakare', groupId: 1, group: 'Head office', active: false },
]

describe('attendance texts', () => {
  it.each([
    [{ imported: 3, duplicatesSkipped: 0 }, '3 attendance logs imported'],
    [{ imported: 1, duplicatesSkipped: 1 }, '1 attendance log imported; 1 duplicate skipped'],
    [{ imported: 0, duplicatesSkipped: 4 }, '0 attendance logs imported; 4 duplicates skipped'],
  ])('an import answering %j reads "%s"', (reply, text) => {
    expect(importedText(reply)).toBe(text)
  })

  const file = (size: number, name = 'logs.txt', type = 'text/plain') => new File([new Uint8Array(size).fill(0x41)], name, { type })
  it.each([
    ['no file', 'Select an attendance file', null],
    ['10,000,001 bytes', 'Attendance files must be 10 MB or smaller', file(10_000_001)],
    ['10,000,000 bytes', null, file(10_000_000)],
    ['an empty file', null, file(0)],
    ['a tab-separated file', null, file(10, 'logs.tsv', 'text/tab-separated-values')],
    ['a device file', null, file(10, 'DEVICE.DAT', '')],
    ['a picture', 'Choose a tab-delimited text file (.txt, .tsv or .dat)', file(10, 'logs.png', 'image/png')],
    ['a program', 'Choose a tab-delimited text file (.txt, .tsv or .dat)', new File([new Uint8Array([0x7f, 0x45, 0x4c, 0x46, 2, 1, 1, 0])], 'logs.dat')],
  ])('%s: %s', async (_case, problem, chosen) => {
    expect(await attendanceFileProblem(chosen)).toBe(problem)
  })

  it.each([
    [12, false, '12 min'],
    [7, true, '7 min · exempt'],
    [0, true, '—'],
  ])('%i minutes (exempt %s) read "%s"', (minutes, exempt, text) => {
    expect(minutesText(minutes, exempt)).toBe(text)
  })

  it.each([
    ['08:00:00', '17:00:00', '08:00 – 17:00'],
    ['2024-03-05T08:07:41', null, '08:07 – —'],
    [null, null, '—'],
  ])('the span of %s and %s reads "%s"', (start, end, text) => {
    expect(spanText(start, end)).toBe(text)
  })

  it('names shifts and statuses, with the dash for other values', () => {
    expect([0, 1, 2, 3].map(workingShiftName)).toEqual(['Morning', 'Afternoon', 'Night', '—'])
    expect([0, 1, 2, 7, null].map(statusText)).toEqual(['Present', 'Absent', 'Off day', '—', '—'])
  })

  it('shows a service date as the day it names', () => {
    expect(serviceDayText('2024-03-05')).toBe('05-Mar-2024')
    expect(serviceDayText('2024-03-05T23:30:00')).toBe('05-Mar-2024')
    expect(serviceDayText('')).toBe('—')
  })
})

describe('shift assignments', () => {
  const group = { groupId: 1, description: 'Warehouse', minutesOfGrace: 5, numberOfSaturdays: 0, numberOfSundays: 0, schedules: [{ weekDayId: 1, shift: 2, timeIn: '', timeOut: '' }, { weekDayId: 2, shift: 0, timeIn: '', timeOut: '' }] }
  const row = (date: string, added = true): ShiftRow => ({ key: date, date, shift: 0, added })

  it.each([
    ['2026-12-20', '2026-12-16', '2026-12-21'],
    ['2026-12-10', '2026-12-16', '2026-12-16'],
    [null, '2026-12-16', '2026-12-16'],
    ['2026-12-31T00:00:00', '2026-12-16', '2027-01-01'],
  ])('with dates finalised up to %s and today %s a new row is dated %s', (editableAfter, today, date) => {
    expect(firstNewDate(editableAfter, today)).toBe(date)
  })

  it('offers the group\'s shifts in order and then "Off day", a new row taking the first', () => {
    expect(enabledShifts(group)).toEqual([0, 2])
    expect(shiftChoices(enabledShifts(group))).toEqual([0, 2, 3])
    expect(newRow('n', null, [], '2026-12-16')).toEqual({ key: 'n', date: '2026-12-16', shift: 3, added: true })
    expect(newRow('n', null, [2], '2026-12-16').shift).toBe(2)
  })

  it('shows only the rows after the finalised date, by date', () => {
    const rows = editableRows({ editableAfter: '2026-12-10', assignments: [{ id: 3, date: '2026-12-14T00:00:00', shift: 1 }, { id: 1, date: '2026-12-10', shift: 0 }, { id: 2, date: '2026-12-12', shift: 2 }] })
    expect(rows.map(({ date, shift, added }) => ({ date, shift, added }))).toEqual([
      { date: '2026-12-12', shift: 2, added: false },
      { date: '2026-12-14', shift: 1, added: false },
    ])
  })

  it.each([
    ['a new row before the first new date', [row('2026-12-20')], 'Finalized payroll dates cannot be changed.'],
    ['a row on a finalised date', [row('2026-12-19', false)], 'Finalized payroll dates cannot be changed.'],
    ['two rows on one date', [row('2026-12-21'), row('2026-12-21')], 'A staff member can only have one shift per date'],
    ['rows on the first new date and after', [row('2026-12-21'), row('2026-12-22')], null],
    ['no rows', [], null],
  ])('with dates finalised up to 2026-12-20, %s: %s', (_case, rows, problem) => {
    expect(shiftRowsProblem(rows, '2026-12-20', '2026-12-16')).toBe(problem)
  })
})

describe('granting free days', () => {
  const form = { ...grantForm('2026-12-16'), staff: '1', description: ' Year-end ', numberOfDays: '5' }

  it('sends a specific work-free date with 5 days entered as 1 day', () => {
    expect(grantBody({ ...form, isSpecific: true }, people)).toEqual({ body: { staffIds: [1], description: 'Year-end', numberOfDays: 1, isSpecific: true, expiryDate: '2026-12-16' } })
    expect(grantBody(form, people)).toEqual({ body: { staffIds: [1], description: 'Year-end', numberOfDays: 5, isSpecific: false, expiryDate: '2026-12-16' } })
  })

  it('shows a held grant as it was sent', () => {
    expect(formOfBody({ staffIds: [1], description: 'Year-end', numberOfDays: 1, isSpecific: true, expiryDate: '2026-12-16' })).toEqual({ staff: '1', description: 'Year-end', numberOfDays: '1', expiryDate: '2026-12-16', isSpecific: true })
    expect(formOfBody({ staffIds: [1, 2], description: 'Audit', numberOfDays: 3, isSpecific: false, expiryDate: '2027-01-31' }).staff).toBe('all')
  })

  it('grants all active payroll staff to the active ones, refusing when none is active', () => {
    expect(chosenStaffIds('all', people)).toEqual([1])
    expect(grantBody({ ...form, staff: 'all' }, people.map((member) => ({ ...member, active: false })))).toEqual({ problem: 'Select a payroll staff member' })
    expect(grantBody({ ...form, staff: '' }, people)).toEqual({ problem: 'Select a payroll staff member' })
  })

  it.each([
    [{ description: '  ' }],
    [{ description: 'x'.repeat(201) }],
    [{ numberOfDays: '0' }],
    [{ numberOfDays: '1.5' }],
    [{ expiryDate: '' }],
  ])('refuses %j', (patch) => {
    expect(grantBody({ ...form, ...patch }, people)).toHaveProperty('problem')
  })

  it.each([[1, 'Free days granted to 1 staff member'], [4, 'Free days granted to 4 staff members']])('reports %i grants as "%s"', (created, text) => {
    expect(grantedText(created)).toBe(text)
  })
})
