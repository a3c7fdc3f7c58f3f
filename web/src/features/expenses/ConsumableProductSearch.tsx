import { useState } from 'react'
import { Field, Input } from '../../kit/Field.tsx'
import { describeError } from '../../platform/api/describeError.ts'
import { quantityText } from '../../shared/format/formatters.ts'
import { useProductSearch } from './expenseQueries.ts'
import type { ConsumableProduct } from './expenseService.ts'
import { canPick, LinkedElsewhereText, linkedElsewhere } from './consumableForm.ts'

interface Props {
  storeId: string
  categoryId: string
  chosen: readonly number[]
  locked: boolean
  onPick: (product: ConsumableProduct) => void
}

// Finds the store's products by name; one with no stock there cannot be picked.
export function ConsumableProductSearch({ storeId, categoryId, chosen, locked, onPick }: Props) {
  const [text, setText] = useState('')
  const search = useProductSearch(text, storeId)
  const products = search.searching ? (search.data ?? []) : []
  return (
    <div className="consumable-search">
      <Field label="Find product" help={storeId === '' ? 'Choose a store first.' : undefined}>
        {({ id, describedBy }) => <Input id={id} type="search" value={text} aria-describedby={describedBy} disabled={locked || storeId === ''} placeholder="Type a product name" onChange={(event) => { setText(event.target.value) }} />}
      </Field>
      {search.searching && search.isPending && <p className="consumable-search__note">Searching…</p>}
      {search.isError && <p className="consumable-search__note" role="alert">{describeError(search.error, 'Failed to search products.')}</p>}
      {search.searching && search.isSuccess && products.length === 0 && <p className="consumable-search__note">No products found</p>}
      {products.length > 0 && (
        <ul className="consumable-search__results" aria-label="Products found">
          {products.map((product) => {
            const taken = chosen.includes(product.productId)
            return (
              <li key={product.productId}>
                <button type="button" className="consumable-search__pick" disabled={locked || taken || !canPick(product)} onClick={() => { onPick(product) }}>
                  <bdi>{product.name}</bdi>
                  <span className="consumable-search__detail">
                    {canPick(product) ? `${quantityText(product.available)} in stock` : 'Out of stock'}
                    {linkedElsewhere(product, categoryId) && LinkedElsewhereText}
                    {taken && ' · added'}
                  </span>
                </button>
              </li>
            )
          })}
        </ul>
      )}
    </div>
  )
}
