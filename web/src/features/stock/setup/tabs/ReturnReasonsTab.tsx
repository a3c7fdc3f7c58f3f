import { PageHeader } from '../../../../kit/PageHeader.tsx'
import { SelectableTable } from '../../../../shared/inventoryOperations/SelectableTable.tsx'
import { ReturnReasons } from '../setupRecords.ts'
import type { SetupTabProps } from './setupTab.ts'

const Rows = ReturnReasons.map((reason, index) => ({ id: index + 1, description: reason }))

// The fixed reasons a supply refund is given, shown so every store uses the same words.
export function ReturnReasonsTab({ tabBar }: SetupTabProps) {
  return (
    <div className="inventory-page">
      <PageHeader title="Inventory Setup" subtitle="The reasons a supply refund can give. They are the same for every store." />
      {tabBar}
      <SelectableTable label="Return reasons" rows={Rows} columns={[{ key: 'description', header: 'Reason' }]} />
    </div>
  )
}
