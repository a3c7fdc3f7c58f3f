import { InventoryOperationsService as Operations } from '../../../../shared/inventoryOperations/inventoryOperationsService.ts'
import { isSystemDefault } from '../setupRecords.ts'
import { RecordsTab, type RecordKind } from './RecordsTab.tsx'
import type { SetupTabProps } from './setupTab.ts'

const AdjustmentTypes: RecordKind = {
  noun: 'Adjustment type',
  title: 'Adjustment types',
  description: 'The reasons a stock adjustment is posted under.',
  records: 'adjustment-types',
  save: (body) => Operations.saveAdjustmentType({ ...body }),
  remove: (id) => Operations.deleteAdjustmentType(id),
  needsStore: false,
  hasGroup: false,
  columns: [{ key: 'description', header: 'Description' }],
  fixed: { rule: isSystemDefault, badge: 'System default' },
}

export function AdjustmentTypesTab(props: SetupTabProps) {
  return <RecordsTab kind={AdjustmentTypes} {...props} />
}
