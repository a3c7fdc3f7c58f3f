import { useState } from 'react'
import type { StockRow, StockStore } from '../../shared/stock/stockList.ts'
import { BulkBar } from './BulkBar.tsx'
import { useCatalogueAccess } from './catalogueAccess.ts'
import { PrintLabelsDialog } from './labels/PrintLabelsDialog.tsx'
import { ProductRowMenu } from './ProductRowMenu.tsx'
import { StockListWording } from './rowMenuWording.ts'
import { ProductSubRoutes } from './ProductSubRoutes.tsx'
import { rowPriceAccess } from './rowPriceAccess.ts'
import { storeQuantities } from './stock/storeQuantities.ts'
import './catalogue.css'

// A stock row's menu: the catalogue's actions, with "Adjust Stock" over the list's stores.
export function StockRowActions({ row, stores, onOpen }: { row: StockRow; stores: readonly StockStore[]; onOpen: (path: string) => void }) {
  const access = useCatalogueAccess()
  const id = String(row.productId)
  return (
    <ProductRowMenu
      product={{ id: row.productId, description: row.description, active: row.active, costPrice: row.cost ?? 0 }}
      wording={StockListWording}
      adjust={access.adjustStock ? { stores: storeQuantities({ items: [row], stores }, row.productId), canSeeCost: access.cost } : undefined}
      canDelete={access.inactive}
      prices={rowPriceAccess(access)}
      onView={() => { onOpen(`details/${id}`) }}
      onEdit={() => { onOpen(`edit/${id}`) }}
    />
  )
}

// The catalogue's bulk bar over the stock rows chosen, with its label printing.
export function StockBulkBar({ selected, onDone }: { selected: readonly StockRow[]; onDone: () => void }) {
  const access = useCatalogueAccess()
  const [labels, setLabels] = useState(false)
  const products = selected.map((row) => ({ id: row.productId, description: row.description, code: row.code, price: row.price ?? 0 }))
  return (
    <>
      <BulkBar selected={products} canDelete={access.inactive} prices={{ prices: access.prices, cost: access.costChange }} onDone={onDone} onPrintLabels={() => { setLabels(true) }} />
      {labels && <PrintLabelsDialog isOpen onClose={() => { setLabels(false) }} products={products} />}
    </>
  )
}

// The catalogue's product pages under the stock list's address.
export function StockProductPages({ base }: { base: string }) {
  return <ProductSubRoutes base={base} access={useCatalogueAccess()} />
}
