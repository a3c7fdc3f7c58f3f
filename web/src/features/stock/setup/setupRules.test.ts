import { describe, expect, it } from 'vitest'
import { catalogueRow } from '../../../shared/products/catalogueRows.ts'
import { assignedIds, tickedIds } from './locationProducts.ts'
import { dayCount, dayCountText, defaultReorderDraft, ReorderPresets, reorderRequest, type ReorderDraft } from './reorderRules.ts'
import { draftOf, isSystemDefault, recordBody, ReturnReasons } from './setupRecords.ts'

const January2025 = new Date(2025, 0, 15)
const period = (label: string, today: Date) => ReorderPresets.find((preset) => preset.label === label)?.period(today)

describe('reorder periods', () => {
  it.each([
    ['Last 30 days', { start: '2024-12-17', end: '2025-01-15' }, 30],
    ['Last 3 months', { start: '2024-10-18', end: '2025-01-15' }, 90],
    ['Last year', { start: '2024-01-17', end: '2025-01-15' }, 365],
    ['Last December', { start: '2024-12-01', end: '2024-12-31' }, 31],
  ])('%s on 15 January 2025', (label, expected, days) => {
    expect(period(label, January2025)).toEqual(expected)
    expect(dayCount(expected.start, expected.end)).toBe(days)
  })

  it.each([
    ['2025-01-01', '2025-01-01', '1 days selected'],
    ['2025-01-02', '2025-01-01', 'Choose a valid date range'],
    ['', '2025-01-01', 'Choose a valid date range'],
    ['2024-02-28', '2024-03-01', '3 days selected'],
  ])('%s to %s reads "%s"', (start, end, text) => {
    expect(dayCountText(dayCount(start, end))).toBe(text)
  })

  it('starts from the last 30 days, a cover of 30 and a lead time of 7 for all products of this outlet', () => {
    expect(defaultReorderDraft(January2025)).toEqual({ evaluationStartDate: '2024-12-17', evaluationEndDate: '2025-01-15', horizonDays: '30', leadTimeDays: '7', filterMode: 'all', filterId: '', scope: 0 })
  })
})

describe('a reorder request', () => {
  const draft = (change: Partial<ReorderDraft>): ReorderDraft => ({ ...defaultReorderDraft(January2025), ...change })
  it.each<[string, Partial<ReorderDraft>]>([
    ['a department mode without a department', { filterMode: 'department' }],
    ['an end before the start', { evaluationEndDate: '2024-12-01' }],
    ['a cover of 0', { horizonDays: '0' }],
    ['a cover of 3,651', { horizonDays: '3651' }],
    ['a lead time of 366', { leadTimeDays: '366' }],
    ['a lead time left empty', { leadTimeDays: '' }],
  ])('is not sent with %s', (_case, change) => {
    expect(reorderRequest(draft(change))).toBeNull()
  })

  it('sends numbers, and the group only when one is filtered on', () => {
    expect(reorderRequest(draft({ horizonDays: '3650', leadTimeDays: '365', filterMode: 'category', filterId: '2', scope: 2 }))).toMatchObject({ horizonDays: 3650, leadTimeDays: 365, filterMode: 'category', filterId: '2', scope: 2 })
    expect(reorderRequest(draft({ filterId: '2' }))).toMatchObject({ filterMode: 'all', filterId: '' })
  })
})

describe('a set-up record', () => {
  it.each([
    [{ id: null, description: '  Aisle 3 ', storeId: '2', locationGroupId: '' }, true, { id: null, description: 'Aisle 3', storeId: 2, locationGroupId: null }],
    [{ id: 11, description: 'Aisle 1', storeId: '1', locationGroupId: '21' }, true, { id: 11, description: 'Aisle 1', storeId: 1, locationGroupId: 21 }],
    [{ id: null, description: 'Breakage', storeId: '', locationGroupId: '' }, false, { id: null, description: 'Breakage', storeId: null, locationGroupId: null }],
    [{ id: null, description: ' ', storeId: '1', locationGroupId: '' }, true, { problem: 'Enter a description.' }],
    [{ id: null, description: 'Aisle 4', storeId: '', locationGroupId: '' }, true, { problem: 'Choose a store.' }],
  ])('%o (store needed: %s) saves as %o', (draft, needsStore, body) => {
    expect(recordBody(draft, needsStore)).toEqual(body)
  })

  it('edits a row as it came', () => {
    expect(draftOf({ id: 11, description: 'Aisle 1', storeId: 1, locationGroupId: null })).toEqual({ id: 11, description: 'Aisle 1', storeId: '1', locationGroupId: '' })
  })

  it.each([[{ id: 0 }, true], [{ id: '0' }, true], [{ id: 4 }, false], [{}, false]])('%o is the system default: %s', (row, fixed) => {
    expect(isSystemDefault(row)).toBe(fixed)
  })

  it('lists the fixed return reasons', () => {
    expect(ReturnReasons).toEqual(['Damaged', 'Expired', 'Slow moving', 'Supplier agreement', 'Incorrect supply', 'Other'])
  })
})

describe('location products', () => {
  it('reads each entry by its product id, else its id', () => {
    expect(assignedIds([{ productId: 101 }, { id: 102 }, { productId: 'x' }])).toEqual([101, 102])
  })

  it.each([
    [[101, 102], [], [101, 102]],
    [[101, 102], [[102, false]], [101]],
    [[101], [[103, true], [101, true]], [101, 103]],
    [[], [[103, true], [103, false]], []],
  ] as [number[], [number, boolean][], number[]][])('assigned %o with ticks %o saves %o', (assigned, changes, saved) => {
    expect(tickedIds(assigned, new Map(changes))).toEqual(saved)
  })
})

describe('catalogue rows', () => {
  it.each([
    [{ ProductId: 101, Code: 'MLK1', Description: 'Milk 1L' }, { id: 101, description: 'Milk 1L', code: 'MLK1' }],
    [{ DepartmentId: 3, Description: 'Dairy' }, { id: 3, description: 'Dairy' }],
    [{ id: 7, name: 'Acme' }, { id: 7, description: 'Acme' }],
    [{ Description: 'No id' }, null],
  ])('%o reads as %o', (row, read) => {
    expect(catalogueRow(row)).toEqual(read)
  })
})
