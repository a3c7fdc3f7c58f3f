import { useQueryClient } from '@tanstack/react-query'
import { NewTransactorDialog } from '../../shared/transactorAccounts/index.ts'
import { createdSupplier } from './createdSupplier.ts'
import { supplierKeys } from './queryKeys.ts'

interface Props {
  onClose: () => void
  // The new supplier, to be chosen where the dialog was opened.
  onChosen: (supplierId: number, name: string) => void
}

// "New Supplier" wherever a purchase picks its supplier: the shared dialog
// creates it, the supplier lists reload, and the new one is chosen.
export function NewSupplierDialog({ onClose, onChosen }: Props) {
  const client = useQueryClient()
  return (
    <NewTransactorDialog
      title="New Supplier"
      onClose={onClose}
      onCreated={(reply, fields) => {
        onClose()
        void client.invalidateQueries({ queryKey: supplierKeys.all })
        const created = createdSupplier(reply, fields.fullName)
        if (created !== null) onChosen(created.id, created.name)
      }}
    />
  )
}
