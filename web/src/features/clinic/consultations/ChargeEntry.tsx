import { useQuery } from '@tanstack/react-query'
import { useState } from 'react'
import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { TextField } from '../../../kit/Field.tsx'
import { describeError } from '../../../platform/api/describeError.ts'
import { chargeTypeName, type CatalogueItem } from '../clinicReaders.ts'
import { useOpenedScope } from '../openedScope.ts'
import { ClinicQueries } from '../clinicQueries.ts'
import { BillingStoreField } from './BillingStoreField.tsx'
import { chargePriceOf, chargeQuantityOf, ChargeQuantityText } from './chargeRules.ts'
import { JoinedTexts } from '../../../kit/JoinedTexts.tsx'

interface Props {
  encounterId: number
  busy: boolean
  onAdd: (charge: { itemId: number; typeId: number; quantity: number; price: number }) => Promise<boolean>
}

// A new pending charge: an item of the encounter's catalogue at a store, its quantity and quoted price.
export function ChargeEntry({ encounterId, busy, onAdd }: Props) {
  const scope = useOpenedScope()
  const [storeId, setStoreId] = useState('')
  const [search, setSearch] = useState('')
  const [chosen, setChosen] = useState<CatalogueItem | null>(null)
  const [quantity, setQuantity] = useState('1')
  const [price, setPrice] = useState('')
  const [invalid, setInvalid] = useState(false)
  const stores = useQuery(ClinicQueries.billingStores(scope))
  const term = search.trim()
  const found = useQuery(ClinicQueries.catalogue(scope, encounterId, storeId, term))
  return (
    <section className="clinic-panel" aria-label="Add a pending charge">
      <div className="clinic-form">
        <BillingStoreField
          label="Store"
          stores={stores.data ?? []}
          value={storeId}
          onChange={(value) => {
            setStoreId(value)
            setChosen(null)
          }}
        />
        <TextField label="Find an item or service" value={search} maxLength={100} disabled={storeId === ''} onChange={(event) => { setSearch(event.target.value) }} help="At least 2 characters." />
      </div>
      {stores.isError && <Alert>Unable to load billing setup.</Alert>}
      {found.isError && <Alert>{describeError(found.error, 'Unable to load pending items.')}</Alert>}
      {found.data && found.data.length === 0 && <p className="clinic-note">No results</p>}
      {found.data && found.data.length > 0 && chosen === null && (
        <ul className="clinic-results" aria-label="Catalogue results">
          {found.data.map((item) => (
            <li key={`${String(item.typeId)}-${String(item.itemId)}`}>
              <Button size="sm" onClick={() => { setChosen(item); setPrice(String(item.price)); setQuantity('1'); setInvalid(false) }}>
                <JoinedTexts texts={[item.code, item.description]} /> ({chargeTypeName(item.typeId)})
              </Button>
            </li>
          ))}
        </ul>
      )}
      {chosen && (
        <div className="clinic-form">
          <p className="clinic-note">
            {chosen.code} · <bdi>{chosen.description}</bdi> ({chargeTypeName(chosen.typeId)})
          </p>
          <TextField label="Quantity" inputMode="decimal" value={quantity} onChange={(event) => { setQuantity(event.target.value) }} />
          <TextField label="Quoted price" inputMode="decimal" value={price} onChange={(event) => { setPrice(event.target.value) }} />
          {invalid && <Alert>{ChargeQuantityText}</Alert>}
          <div className="clinic-actions">
            <Button
              variant="primary"
              busy={busy}
              onClick={() => {
                const amount = chargeQuantityOf(quantity, chosen)
                const quoted = chargePriceOf(price)
                setInvalid(amount === null || quoted === null)
                if (amount === null || quoted === null) return
                void onAdd({ itemId: chosen.itemId, typeId: chosen.typeId, quantity: amount, price: quoted }).then((added) => {
                  if (added) setChosen(null)
                })
              }}
            >
              Add charge
            </Button>
            <Button onClick={() => { setChosen(null) }}>Clear</Button>
          </div>
        </div>
      )}
    </section>
  )
}
