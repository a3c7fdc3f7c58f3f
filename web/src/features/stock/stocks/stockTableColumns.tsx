import { Fragment, type ReactNode } from 'react'
import { Badge } from '../../../kit/Badge.tsx'
import { JoinedTexts } from '../../../kit/JoinedTexts.tsx'
import type { DataColumn } from '../../../kit/dataPage/index.ts'
import { safeImageAddress } from '../../../platform/links/safeAddress.ts'
import type { StockRow, StockStore } from '../../../shared/stock/stockList.ts'
import { AnalyticsColumns, OptionalColumns, type OptionalColumn } from './stockColumns.ts'
import { quantityOf, stockState, type StockState } from './stockRows.ts'
import { isolatedText } from '../../../kit/isolatedText.ts'
import { Checkbox } from '../../../kit/Checkbox.tsx'

const Missing = '—'
const twoPlaces = new Intl.NumberFormat('en-US', { maximumFractionDigits: 2 })
const moneyFormat = new Intl.NumberFormat('en-US', { minimumFractionDigits: 2, maximumFractionDigits: 2 })

// Up to two decimals; nothing for 0 or none.
export const quantityText = (value: number | null): string => (value === null || value === 0 ? '' : twoPlaces.format(value))
const money = (value: number | null): string => (value === null ? Missing : moneyFormat.format(value))
const percent = (value: number | null): string => (value === null ? Missing : `${twoPlaces.format(value)}%`)
const StateTones: Record<StockState, 'danger' | 'warning' | 'success'> = { Out: 'danger', Low: 'warning', OK: 'success' }

const pair = (label: ReactNode, children: ReactNode, key?: string | number) => (
  <div className="stock-pair" key={key}>
    <span className="muted">{label}</span> <span>{children}</span>
  </div>
)

export interface ColumnContext {
  canSeeCost: boolean
  advanced: boolean
  optional: readonly OptionalColumn[]
  // The stores of the outlet filter (every store without one).
  stores: readonly StockStore[]
  outlet: readonly StockStore[] | null
  // The rows shown, which the heading's box ticks or unticks together.
  shown: readonly StockRow[]
  selection: { isOn: (row: StockRow) => boolean; toggle: (ids: readonly number[]) => void }
  actions: (row: StockRow) => ReactNode
}

// The heading's box, ticking or unticking the rows shown together.
export const selectAllHeader = (shown: ColumnContext['shown'], selection: ColumnContext['selection']): ReactNode => (
  <Checkbox
    aria-label="Select all shown"
    checked={shown.length > 0 && shown.every(selection.isOn)}
    onChange={() => { selection.toggle(shown.map((row) => row.productId)) }}
  />
)

export function stockTableColumns(context: ColumnContext): DataColumn<StockRow>[] {
  const optional = OptionalColumns.filter((column) => context.optional.includes(column.id))
  const { shown, selection } = context
  return [
    {
      key: 'select',
      header: selectAllHeader(shown, selection),
      width: '44px',
      render: (row) => <Checkbox aria-label={`Select ${isolatedText(row.description)}`} checked={selection.isOn(row)} onChange={() => { selection.toggle([row.productId]) }} />,
    },
    {
      key: 'description',
      header: 'Product',
      sortable: true,
      sortKey: 'name',
      render: (row) => {
        const image = safeImageAddress(row.imageUrl)
        return (
          <div className="stock-product">
            {image !== null && <img src={image} alt="" width={36} height={36} loading="lazy" />}
            <div>
              <strong>{row.description === '' ? Missing : <bdi>{row.description}</bdi>}</strong>
              <div className="muted">
                <JoinedTexts texts={[row.code]} />
                {row.code !== '' && [row.category, row.department, row.manufacturer].some((part) => part !== '') && ' — '}
                <JoinedTexts texts={[row.category, row.department, row.manufacturer]} />
              </div>
              {row.lastSupplier !== '' && <div className="muted">{row.lastSupplier}</div>}
            </div>
          </div>
        )
      },
    },
    {
      key: 'quantities',
      header: 'Store Quantities',
      sortable: true,
      sortKey: 'totalStocks',
      render: (row) => {
        const quantity = quantityOf(row, context.outlet)
        const state = stockState(quantity, row.totalReorderQty)
        return (
          <div>
            {context.stores.map((store) => pair(<bdi>{store.name}</bdi>, quantityText(row.storeQuantities[String(store.storeId)] ?? 0), store.storeId))}
            {pair(row.unit === '' ? 'Total' : <>Total <bdi>{row.unit}</bdi></>, <><strong>{quantityText(quantity)}</strong> <Badge tone={StateTones[state]}>{state}</Badge></>)}
          </div>
        )
      },
    },
    {
      key: 'pricing',
      header: 'Pricing',
      sortable: true,
      sortKey: 'price',
      render: (row) => (
        <div>
          {context.canSeeCost && pair('Cost', money(row.cost))}
          {pair('Price', money(row.price))}
          {pair('Markup', percent(row.markup))}
          {pair('Margin', percent(row.margin))}
        </div>
      ),
    },
    {
      key: 'inventory',
      header: 'Inventory',
      render: (row) => (
        <div>
          {pair('Reorder', quantityText(row.totalReorderQty))}
          {pair('On Order', quantityText(row.totalOrderQty))}
          {pair('In Order', quantityText(row.qtyInOrder))}
          {pair('Validity', <span className={row.validity !== null && row.validity <= 30 ? 'stock-expiring' : undefined}>{row.validity === null ? Missing : `${String(row.validity)}d`}</span>)}
        </div>
      ),
    },
    ...optional.map((column): DataColumn<StockRow> => ({ key: column.id, header: column.header, render: (row) => column.value(row) || Missing })),
    ...(context.advanced
      ? [
          {
            key: 'analytics',
            header: 'Analytics',
            render: (row: StockRow) => (
              <div>
                {AnalyticsColumns.map((column) => pair(column.header, column.value(row) || Missing, column.header))}
              </div>
            ),
          },
        ]
      : []),
    // Keyed by its product: the table reuses a row's place for another product, never its open menu.
    { key: 'actions', header: <span className="kit-visually-hidden">Actions</span>, width: '56px', render: (row) => <Fragment key={row.productId}>{context.actions(row)}</Fragment> },
  ]
}
