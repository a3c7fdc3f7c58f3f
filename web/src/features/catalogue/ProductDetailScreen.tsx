import { useState } from 'react'
import { useQueryClient } from '@tanstack/react-query'
import { Alert } from '../../kit/Alert.tsx'
import { Button } from '../../kit/Button.tsx'
import { Card } from '../../kit/Card.tsx'
import { PageHeader } from '../../kit/PageHeader.tsx'
import { StateMessage } from '../../kit/StateMessage.tsx'
import { TabPanel, Tabs } from '../../kit/Tabs.tsx'
import { showToast } from '../../kit/toastStore.ts'
import { Checkbox } from '../../kit/Checkbox.tsx'
import { Table } from '../../kit/Table.tsx'
import { describeError } from '../../platform/api/describeError.ts'
import { dayTimeText, quantityText } from '../../shared/format/formatters.ts'
import { PrintLabelsDialog } from './labels/PrintLabelsDialog.tsx'
import { useInventoryTracker, useProduct } from './productQueries.ts'
import type { ProductDetail } from './productRecords.ts'
import { ProductService } from './productService.ts'
import { productKeys } from '../../shared/products/keys.ts'
import { CurrentStock } from './stock/CurrentStock.tsx'
import { PriceCards } from './pricing/PriceCards.tsx'
import type { PriceDefinitionAccess } from './pricing/priceDefinitionAccess.ts'
import { ImageManagerDialog } from './images/ImageManagerDialog.tsx'
import { ProductHeaderImage, ProductImagesCard } from './images/ProductImagesCard.tsx'

const Switches: readonly { key: 'taxable' | 'watched' | 'online' | 'produce' | 'rawMaterial' | 'roomConsumable'; wire: string; label: string }[] = [
  { key: 'taxable', wire: 'Taxable', label: 'Item is taxable' },
  { key: 'watched', wire: 'Watched', label: 'Item will require Approval' },
  { key: 'online', wire: 'Online', label: 'Item will be sold Online' },
  { key: 'produce', wire: 'Produce', label: 'Item is Produced in-house' },
  { key: 'rawMaterial', wire: 'RawMaterial', label: 'Item is a raw material' },
  { key: 'roomConsumable', wire: 'RoomConsumable', label: 'Available for room-type consumables' },
]

const isoDay = (date: Date): string => date.toISOString().slice(0, 10)

function Tracker({ id }: { id: number }) {
  const today = new Date()
  const [from, setFrom] = useState(isoDay(new Date(today.getTime() - 30 * 86_400_000)))
  const [to, setTo] = useState(isoDay(today))
  const tracker = useInventoryTracker(id, from, to, null)
  const stores = new Map<string, NonNullable<typeof tracker.data>>()
  for (const row of tracker.data ?? []) stores.set(row.store, [...(stores.get(row.store) ?? []), row])
  return (
    <>
      <div className="catalogue-ratio">
        <label>
          From <input type="date" value={from} onChange={(event) => { setFrom(event.target.value) }} />
        </label>
        <label>
          To <input type="date" value={to} onChange={(event) => { setTo(event.target.value) }} />
        </label>
      </div>
      {tracker.isError && <Alert tone="danger">{describeError(tracker.error)}</Alert>}
      {stores.size === 0 && !tracker.isLoading && <p className="catalogue-sub">No movements in this period.</p>}
      {[...stores].map(([store, rows]) => (
        <Table key={store}>
          <caption>{store || 'Store'}</caption>
          <thead>
            <tr><th>Date</th><th>Type</th><th>Remarks</th><th>In</th><th>Out</th><th>Balance</th></tr>
          </thead>
          <tbody>
            {rows.map((row, index) => (
              <tr key={index}>
                <td>{dayTimeText(row.date)}</td><td>{row.type}</td><td>{row.remarks}</td><td>{quantityText(row.quantityIn)}</td><td>{quantityText(row.quantityOut)}</td><td>{quantityText(row.balance)}</td>
              </tr>
            ))}
          </tbody>
        </Table>
      ))}
    </>
  )
}

export interface DetailAccess {
  cost: boolean
  adjustStock: boolean
  prices: boolean
  costChange: boolean
  priceDefinitions?: PriceDefinitionAccess
}

export function ProductDetailScreen({ id, access, money, onEdit }: { id: number; access: DetailAccess; money: (amount: number) => string; onEdit: () => void }) {
  const detail = useProduct(id)
  const client = useQueryClient()
  const [printing, setPrinting] = useState(false)
  const [stockTab, setStockTab] = useState<'current' | 'tracker'>('current')
  const [managingImages, setManagingImages] = useState(false)
  const canSeeCost = access.cost
  if (detail.isLoading) return <StateMessage kind="empty" title="Loading product…" />
  if (detail.isError || !detail.data) return <StateMessage kind="failed" title={describeError(detail.error, 'Failed to load product details')} action={<Button onClick={() => void detail.refetch()}>Retry</Button>} />
  const product = detail.data
  // The switch shows its new state at once and goes back if the call fails.
  const flip = async (key: (typeof Switches)[number]['key'], wire: string, value: boolean) => {
    const key_ = productKeys.detail(id)
    client.setQueryData<ProductDetail>(key_, (current) => (current ? { ...current, [key]: value } : current))
    try {
      await ProductService.setProductAttribute(id, wire, value)
    } catch (error) {
      client.setQueryData<ProductDetail>(key_, (current) => (current ? { ...current, [key]: !value } : current))
      showToast(describeError(error, 'Unable to change the product property.'), 'error')
    }
    void client.invalidateQueries({ queryKey: productKeys.lists() })
  }
  const properties: [string, string][] = [
    ['Selling Price', money(product.price)],
    ...(canSeeCost ? ([['Cost Price', money(product.costPrice)], ['Markup', `${String(product.markup)}%`]] as [string, string][]) : []),
    ['Type', product.allowFractions ? 'Measurable' : 'Whole'],
    ['Manufacturer', product.manufacturer],
    ['Category', product.category],
    ['Department', product.department],
    ['Generic Name', product.genericName],
    ['Unit', product.unit],
    ['Refill Qty', `${String(product.recurringQty)} days`],
    ['Expense Category', product.expenseCategory || (product.expenseCategoryId === null ? '—' : `ID: ${String(product.expenseCategoryId)}`)],
  ]
  return (
    <div className="catalogue-detail">
      <PageHeader
        icon={<ProductHeaderImage productId={id} />}
        title={product.description}
        subtitle={<>SKU: <bdi>{product.code}</bdi> · Updated: {dayTimeText(product.updatedOn)}{product.updatedBy ? <> By <bdi>{product.updatedBy}</bdi></> : null}</>}
        tools={
          <>
            <Button onClick={() => { setManagingImages(true) }}>Images</Button>
            <Button onClick={() => { setPrinting(true) }}>Print</Button>
            <Button variant="primary" onClick={onEdit}>Edit Details</Button>
          </>
        }
      />
      <div className="catalogue-form-grid">
        <Card title="Properties">
          <dl className="catalogue-properties">
            {properties.map(([term, value]) => (
              <div key={term}><dt>{term}</dt><dd>{value || '—'}</dd></div>
            ))}
          </dl>
        </Card>
        <Card title="Switches">
          <p className="catalogue-sub">Flip any of the switches below to instantly modify respective product properties.</p>
          {Switches.map((entry) => (
            <Checkbox key={entry.key} role="switch" checked={product[entry.key]} onChange={(event) => void flip(entry.key, entry.wire, event.target.checked)} label={entry.label} />
          ))}
        </Card>
      </div>
      <ProductImagesCard productId={id} onManage={() => { setManagingImages(true) }} />
      <PriceCards product={product} access={{ seeCost: canSeeCost, cost: access.costChange, prices: access.prices }} define={access.priceDefinitions} money={money} />
      <Card title="Stocks">
        <Tabs value={stockTab} onChange={setStockTab} label="Stocks" items={[{ value: 'current', label: 'Current Stock' }, { value: 'tracker', label: 'Tracker' }]}>
          <TabPanel value="current">
            <CurrentStock product={product} canAdjust={access.adjustStock} canSeeCost={canSeeCost} />
          </TabPanel>
          <TabPanel value="tracker">
            <Tracker id={id} />
          </TabPanel>
        </Tabs>
      </Card>
      {managingImages && <ImageManagerDialog productId={id} onClose={() => { setManagingImages(false) }} />}
      {printing && <PrintLabelsDialog isOpen onClose={() => { setPrinting(false) }} products={[{ id: product.id, description: product.description, code: product.code, price: product.price }]} />}
    </div>
  )
}
