import { useState } from 'react'
import { Button } from '../../../../kit/Button.tsx'
import { InventoryOperationsService as Operations } from '../../../../shared/inventoryOperations/inventoryOperationsService.ts'
import type { OperationRow } from '../../../../shared/inventoryOperations/operationReplies.ts'
import type { InventoryPage } from '../../../../shared/inventoryOperations/useInventoryPage.ts'
import { LocationProductsDialog } from '../LocationProductsDialog.tsx'
import { groupText, storeText } from '../setupRecords.ts'
import { RecordsTab, type RecordKind } from './RecordsTab.tsx'
import type { SetupTabProps } from './setupTab.ts'

function AssignProducts({ row, page }: { row: OperationRow; page: InventoryPage<OperationRow> }) {
  const [open, setOpen] = useState(false)
  return (
    <>
      <Button size="sm" disabled={page.busy} onClick={() => { setOpen(true) }}>Assign products</Button>
      {open && <LocationProductsDialog location={row} page={page} onClose={() => { setOpen(false) }} />}
    </>
  )
}

const Locations: RecordKind = {
  noun: 'Location',
  title: 'Locations',
  description: 'Storage locations inside each store, and the products kept at each.',
  records: 'locations',
  save: (body) => Operations.saveLocation({ ...body }),
  remove: (id) => Operations.deleteLocation(id),
  needsStore: true,
  hasGroup: true,
  columns: [
    { key: 'description', header: 'Description' },
    { key: 'store', header: 'Store', cell: storeText },
    { key: 'group', header: 'Group', cell: groupText },
  ],
  RowActions: AssignProducts,
}

export function LocationsTab(props: SetupTabProps) {
  return <RecordsTab kind={Locations} {...props} />
}
