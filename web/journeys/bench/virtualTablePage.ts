import { createElement } from 'react'
import { createRoot } from 'react-dom/client'
import { DataPage, virtualized, type DataColumn } from '../../src/kit/dataPage/index.ts'

// "?rows=10000&virtual=1": the data page table with that many rows.
interface Row {
  id: number
  code: string
  name: string
  store: string
  quantity: number
}

const search = new URLSearchParams(window.location.search)
const count = Number(search.get('rows') ?? '100')
const rows: Row[] = Array.from({ length: count }, (_, index) => ({ id: index, code: `P${String(index)}`, name: `Product ${String(index)}`, store: `Store ${String(index % 7)}`, quantity: index % 97 }))
const columns: DataColumn<Row>[] = [
  { key: 'code', header: 'Code', width: '15%' },
  { key: 'name', header: 'Product', width: '45%' },
  { key: 'store', header: 'Store', width: '25%' },
  { key: 'quantity', header: 'Quantity', width: '15%' },
]
const root = document.getElementById('root')
if (root) {
  createRoot(root).render(
    createElement(DataPage, null, createElement(DataPage.Table<Row>, { columns: search.get('virtual') === '1' ? virtualized(columns, 48) : columns, rows })),
  )
}
