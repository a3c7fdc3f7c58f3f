import { createElement, useMemo, useState } from 'react'
import { createRoot } from 'react-dom/client'
import { seedProducts } from '../../src/features/sales/fakeService/fakeCatalogue.ts'

// What a bare React page does for the till actions the benchmark times:
// "?lines=200" a cart of that many lines and a button adding one more;
// "?tiles=10000" a search over that many products showing the first 100 matches;
// "?sale=<service address>" a button posting the sale the page is handed
// (`window.benchSale`: its address, headers and body) and showing a dialog
// until "New Sale", as the till does.

interface Line {
  id: number
  name: string
  quantity: number
  price: number
}

declare global {
  interface Window {
    benchSale?: { url: string; headers: Record<string, string>; body: Record<string, unknown> }
  }
}

const money = new Intl.NumberFormat('en-NG', { style: 'currency', currency: 'NGN' })
const search = new URLSearchParams(window.location.search)
const start = Number(search.get('lines') ?? '0')
const lineOf = (id: number): Line => ({ id, name: `Product ${String(id)}`, quantity: 1, price: 100 + ((id * 37) % 4900) })

function Cart() {
  const [lines, setLines] = useState<Line[]>(() => Array.from({ length: start }, (_, index) => lineOf(index + 1)))
  const total = lines.reduce((sum, line) => sum + line.quantity * line.price, 0)
  return createElement(
    'section',
    null,
    createElement('button', { type: 'button', onClick: () => { setLines((held) => [...held, lineOf(held.length + 1)]) } }, 'Add line'),
    createElement('strong', { 'data-testid': 'cart-total' }, money.format(total)),
    createElement(
      'ul',
      null,
      lines.map((line) => createElement('li', { key: line.id }, `${line.name} × ${String(line.quantity)} ${money.format(line.price * line.quantity)}`)),
    ),
  )
}

function Sale() {
  const [completed, setCompleted] = useState(false)
  const complete = async () => {
    const sale = window.benchSale
    if (!sale) return
    const reply = await fetch(sale.url, { method: 'POST', headers: sale.headers, body: JSON.stringify({ ...sale.body, uniqueReference: crypto.randomUUID() }) })
    await reply.json()
    setCompleted(true)
  }
  return createElement(
    'section',
    null,
    createElement('button', { type: 'button', onClick: () => void complete() }, 'Complete Sale'),
    completed
      ? createElement('dialog', { open: true }, createElement('h2', null, 'Sale Completed!'), createElement('button', { type: 'button', onClick: () => { setCompleted(false) } }, 'New Sale'))
      : null,
  )
}

const products = seedProducts(Number(search.get('tiles') ?? '0'))
const ShownTiles = 100

function Tiles() {
  const [text, setText] = useState('')
  const shown = useMemo(() => {
    const wanted = text.trim().toLowerCase()
    return products.filter((product) => wanted === '' || product.description.toLowerCase().includes(wanted) || product.code.toLowerCase().includes(wanted)).slice(0, ShownTiles)
  }, [text])
  return createElement(
    'section',
    null,
    createElement('input', { type: 'search', placeholder: 'Search products...', value: text, onChange: (event: { target: { value: string } }) => { setText(event.target.value) } }),
    createElement(
      'ul',
      { 'aria-label': 'Products' },
      shown.map((product) =>
        createElement('li', { key: product.id }, createElement('button', { type: 'button' }, `${product.description} ${product.code} ${money.format(product.sellingPrice)} ${String(product.quantity)} ${product.unit}`)),
      ),
    ),
  )
}

const root = document.getElementById('root')
if (root) createRoot(root).render(createElement(search.has('sale') ? Sale : search.has('tiles') ? Tiles : Cart))
