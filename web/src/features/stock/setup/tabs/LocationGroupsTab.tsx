import { InventoryOperationsService as Operations } from '../../../../shared/inventoryOperations/inventoryOperationsService.ts'
import { storeText } from '../setupRecords.ts'
import { RecordsTab, type RecordKind } from './RecordsTab.tsx'
import type { SetupTabProps } from './setupTab.ts'

const Groups: RecordKind = {
  noun: 'Location group',
  title: 'Location groups',
  description: 'Groups of storage locations inside a store.',
  records: 'location-groups',
  save: (body) => Operations.saveGroup({ ...body }),
  remove: (id) => Operations.deleteGroup(id),
  needsStore: true,
  hasGroup: false,
  columns: [
    { key: 'description', header: 'Description' },
    { key: 'store', header: 'Store', cell: storeText },
  ],
}

export function LocationGroupsTab(props: SetupTabProps) {
  return <RecordsTab kind={Groups} {...props} />
}
