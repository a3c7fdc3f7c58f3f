import { Button } from '../../kit/Button.tsx'
import { PageSizes } from './deliveryList.ts'

interface Props {
  page: number
  pages: number
  size: number
  onPage: (page: number) => void
  onSize: (size: number) => void
}

export function Pager({ page, pages, size, onPage, onSize }: Props) {
  return (
    <nav className="desk-pager" aria-label="Pages">
      <label>
        Rows per page
        <select value={size} onChange={(event) => { onSize(Number(event.target.value)) }}>
          {PageSizes.map((option) => <option key={option} value={option}>{option}</option>)}
        </select>
      </label>
      <Button size="sm" aria-label="First page" disabled={page <= 1} onClick={() => { onPage(1) }}>«</Button>
      <Button size="sm" aria-label="Previous page" disabled={page <= 1} onClick={() => { onPage(page - 1) }}>‹</Button>
      <span>{`Page ${String(page)} of ${String(pages)}`}</span>
      <Button size="sm" aria-label="Next page" disabled={page >= pages} onClick={() => { onPage(page + 1) }}>›</Button>
      <Button size="sm" aria-label="Last page" disabled={page >= pages} onClick={() => { onPage(pages) }}>»</Button>
    </nav>
  )
}
