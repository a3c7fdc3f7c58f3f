import type { ReactNode } from 'react'
import { Plus } from 'lucide-react'
import { Button } from '../../kit/Button.tsx'
import { SearchBar } from '../../kit/SearchBar.tsx'
import { StateMessage } from '../../kit/StateMessage.tsx'
import { InventoryPageFrame } from '../../shared/inventoryOperations/InventoryPageFrame.tsx'
import type { StatusLine } from '../../shared/inventoryOperations/useInventoryPage.ts'

interface Props {
  title: string
  description: string
  page: { loading: boolean; loaded: boolean; busy: boolean; rows: readonly unknown[]; status: StatusLine | null; dismiss: () => void; refresh: () => void }
  create: { label: string; onClick: () => void }
  figures: { label: string; values: readonly { name: string; value: number }[] }
  search: { value: string; onChange: (value: string) => void; placeholder: string }
  table: ReactNode
  // The page's dialogs.
  children?: ReactNode
}

// A production list page: its figures, its search and its table under the
// inventory frame.
export function ProductionListPage({ title, description, page, create, figures, search, table, children }: Props) {
  return (
    <InventoryPageFrame
      title={title}
      description={description}
      page={page}
      tools={<Button variant="primary" icon={<Plus aria-hidden="true" size={16} />} onClick={create.onClick}>{create.label}</Button>}
    >
      <dl className="production-stats" aria-label={figures.label}>
        {figures.values.map((figure) => (
          <div key={figure.name} className="production-stats__figure">
            <dt>{figure.name}</dt>
            <dd>{figure.value.toLocaleString('en-US')}</dd>
          </div>
        ))}
      </dl>
      <SearchBar value={search.value} onChange={search.onChange} placeholder={search.placeholder} />
      {page.loading && !page.loaded && <StateMessage kind="empty" title="Loading..." />}
      {/* After a failed load the status line says so; an empty table would say there is nothing. */}
      {(page.loaded || page.rows.length > 0) && table}
      {children}
    </InventoryPageFrame>
  )
}
