import { DataPage, type DataColumn } from '../../kit/dataPage/index.ts'
import { Checkbox } from '../../kit/Checkbox.tsx'
import './groupedSummary.css'
import type { GroupDimension, GroupSummary } from './groupKeys.ts'

interface GroupByProps<Row> {
  dimensions: readonly GroupDimension<Row>[]
  chosen: readonly string[]
  onChange: (chosen: string[]) => void
}

// The "Group by" choice: none, or one or more keys in the order chosen.
export function GroupByChoice<Row>({ dimensions, chosen, onChange }: GroupByProps<Row>) {
  return (
    <fieldset className="grouped-summary__choice">
      <legend>Group by</legend>
      {dimensions.map((dimension) => (
        <Checkbox
          key={dimension.id}
          label={dimension.label}
          checked={chosen.includes(dimension.id)}
          onChange={() => { onChange(chosen.includes(dimension.id) ? chosen.filter((id) => id !== dimension.id) : [...chosen, dimension.id]) }}
        />
      ))}
    </fieldset>
  )
}

interface SummaryProps {
  groups: readonly GroupSummary[]
  // What one row of the list is called in the count column ("Purchases").
  countTitle: string
  money: (amount: number) => string
  // Without the right to see amounts, the counts alone.
  showAmounts?: boolean
  onOpen: (key: string) => void
}

// One line per group; choosing a line opens its rows.
export function GroupedSummaryTable({ groups, countTitle, money, showAmounts = true, onOpen }: SummaryProps) {
  const amounts: DataColumn<GroupSummary>[] = [
    { key: 'total', header: 'Total Amount', render: (group) => money(group.total) },
    { key: 'paid', header: 'Paid', render: (group) => money(group.paid) },
    { key: 'balance', header: 'Balance', render: (group) => money(group.balance) },
  ]
  const columns: DataColumn<GroupSummary>[] = [
    { key: 'key', header: 'Group', render: (group) => <bdi>{group.key}</bdi> },
    { key: 'count', header: countTitle },
    ...(showAmounts ? amounts : []),
  ]
  return <DataPage.Table columns={columns} rows={groups} getRowKey={(group) => group.key} onRowClick={(group) => { onOpen(group.key) }} emptyTitle="Nothing to group in this period" />
}
