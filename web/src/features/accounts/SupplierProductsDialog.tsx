import { useState } from 'react'
import { useQuery, useQueryClient } from '@tanstack/react-query'
import { Alert } from '../../kit/Alert.tsx'
import { FormDialog } from '../../kit/FormDialog.tsx'
import { SearchBar } from '../../kit/SearchBar.tsx'
import { Checkbox } from '../../kit/Checkbox.tsx'
import { TransactorAccountService } from '../../shared/transactorAccounts/index.ts'
import { useDialogAction } from './dialogAction.ts'
import { supplierProductKeys } from './queryKeys.ts'
import { AccountQueries } from './accountQueries.ts'
import { matchingProducts } from './supplierProducts.ts'

// Ticks the catalogue's products this supplier supplies.
export function SupplierProductsDialog({ supplierId, name, onClose }: { supplierId: number; name: string; onClose: () => void }) {
  const client = useQueryClient()
  const loaded = useQuery(AccountQueries.supplierProducts(supplierId))
  const [ticked, setTicked] = useState<Set<number> | null>(null)
  const [search, setSearch] = useState('')
  const saving = useDialogAction(onClose)
  const chosen = ticked ?? new Set(loaded.data?.chosen ?? [])
  const toggle = (id: number) => {
    const next = new Set(chosen)
    if (!next.delete(id)) next.add(id)
    setTicked(next)
  }
  const save = () =>
    saving.run({
      run: () => TransactorAccountService.setSupplierProducts(supplierId, [...chosen]),
      reload: () => client.invalidateQueries({ queryKey: supplierProductKeys.detail(supplierId) }),
      success: () => 'Supplier products saved.',
      failure: 'Unable to save supplier products.',
    })
  return (
    <FormDialog
      open
      onClose={onClose}
      title={<>Products supplied by <bdi>{name}</bdi></>}
      onSubmit={() => void save()}
      busy={saving.busy}
      error={saving.error}
      submitLabel={`Save ${String(chosen.size)} products`}
      submitDisabled={!loaded.isSuccess}
      width="lg"
    >
      {loaded.isError && <Alert tone="danger">Unable to load supplier products.</Alert>}
      <SearchBar value={search} onChange={setSearch} placeholder="Search by name or code…" size="small" />
      <ul className="supplier-products" aria-label="Products">
        {matchingProducts(loaded.data?.products ?? [], search).map((product) => (
          <li key={product.id}>
            <Checkbox checked={chosen.has(product.id)} onChange={() => { toggle(product.id) }} label={<>{product.description} <small>{product.code}</small></>} />
          </li>
        ))}
      </ul>
    </FormDialog>
  )
}
