import type { ComponentType } from 'react'
import type { DeclaredWrite } from '../../../platform/api/endpoint.ts'
import type { ReadBack } from '../../../shared/attemptKeys/index.ts'
import type { DataColumn } from '../../../kit/dataPage/index.ts'
import { dayText } from '../../../shared/format/formatters.ts'
import { AdjustmentDialog } from './AdjustmentDialog.tsx'
import { adjustmentAmountText, matchesAdjustment } from './adjustmentRules.ts'
import { adjustmentReadBacks, AdjustmentService, type Adjustment } from './adjustmentService.ts'
import { ExemptionDialog } from './ExemptionDialog.tsx'
import { exemptionTypeName, matchesExemption } from './exemptionRules.ts'
import { exemptionReadBacks, ExemptionService, type Exemption } from './exemptionService.ts'

export interface PayrollInput {
  staff: string
  applied: boolean
}

// What tells one mode of the payroll-input screen from the other.
export interface InputMode<Row extends PayrollInput> {
  kind: string
  noun: string
  title: string
  addLabel: string
  searchPlaceholder: string
  emptyTitle: string
  list: (applied: boolean | undefined) => Promise<Row[]>
  // The removal as its endpoint declares it, and the read that shows whether it landed.
  remove: DeclaredWrite & ((id: number, signal: AbortSignal) => Promise<unknown>)
  removed: ReadBack<{ id: number }, unknown>
  keyOf: (row: Row) => number
  matches: (row: Row, search: string) => boolean
  columns: (money: (amount: number) => string) => DataColumn<Row>[]
  Dialog: ComponentType<{ editing: Row | null; reload: () => Promise<unknown>; onClose: () => void }>
}

export const AdjustmentInputs: InputMode<Adjustment> = {
  kind: 'adjustments',
  noun: 'adjustment',
  title: 'Payroll adjustments',
  addLabel: 'Add adjustment',
  searchPlaceholder: 'Search adjustments, staff or status...',
  emptyTitle: 'No adjustments',
  list: AdjustmentService.list,
  remove: AdjustmentService.remove,
  removed: adjustmentReadBacks.remove,
  keyOf: (row) => row.adjustmentId,
  matches: matchesAdjustment,
  columns: (money) => [
    { key: 'date', header: 'Effective date', render: (row) => dayText(row.date) },
    { key: 'staff', header: 'Staff', render: (row) => <bdi>{row.staff}</bdi> },
    { key: 'remarks', header: 'Reason', render: (row) => <bdi>{row.remarks}</bdi> },
    { key: 'amount', header: 'Amount', className: 'num', render: (row) => adjustmentAmountText(row, money) },
  ],
  Dialog: AdjustmentDialog,
}

export const ExemptionInputs: InputMode<Exemption> = {
  kind: 'exemptions',
  noun: 'exemption',
  title: 'Attendance exemptions',
  addLabel: 'Add exemption',
  searchPlaceholder: 'Search exemptions, staff or status...',
  emptyTitle: 'No exemptions',
  list: ExemptionService.list,
  remove: ExemptionService.remove,
  removed: exemptionReadBacks.remove,
  keyOf: (row) => row.id,
  matches: matchesExemption,
  columns: () => [
    { key: 'date', header: 'Date', render: (row) => dayText(row.date) },
    { key: 'staff', header: 'Staff', render: (row) => <bdi>{row.staff}</bdi> },
    { key: 'type', header: 'Exemption', render: (row) => exemptionTypeName(row.type) },
    { key: 'description', header: 'Reason', render: (row) => <bdi>{row.description}</bdi> },
  ],
  Dialog: ExemptionDialog,
}
