import { useQueryClient } from '@tanstack/react-query'
import { NewTransactorDialog } from '../../shared/transactorAccounts/index.ts'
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
      onCreated={(created) => {
        onClose()
        void client.invalidateQueries({ queryKey: supplierKeys.all })
        if (created !== null) onChosen(created.id, created.name)
      }}
    />
  )
}
