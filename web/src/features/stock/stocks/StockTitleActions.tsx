import { Link } from 'react-router-dom'
import { Columns3 } from 'lucide-react'
import { Button } from '../../../kit/Button.tsx'
import { Menu, MenuItem } from '../../../kit/Menu.tsx'
import { OptionalColumns, type OptionalColumn } from './stockColumns.ts'

const ValuationPath = '/reporting/inventoryreport/stocksummary/valuation'

interface Props {
  advanced: boolean
  onAdvanced: () => void
  optional: readonly OptionalColumn[]
  onToggleColumn: (column: OptionalColumn) => void
  canExport: boolean
  onExport: () => void
  // Opens one of the product pages ("create", "variants", "attributes").
  onOpen: (path: string) => void
}

// The buttons beside the stock list's title.
export function StockTitleActions({ advanced, onAdvanced, optional, onToggleColumn, canExport, onExport, onOpen }: Props) {
  return (
    <>
      <Button selected={advanced} onClick={onAdvanced}>
        Advanced
      </Button>
      <Menu trigger={<Button icon={<Columns3 size={16} aria-hidden="true" />}>Columns</Button>}>
        {OptionalColumns.map((column) => (
          <MenuItem key={column.id} keepOpen onSelect={() => { onToggleColumn(column.id) }}>
            {`${optional.includes(column.id) ? '✓ ' : ''}${column.header}`}
          </MenuItem>
        ))}
      </Menu>
      <Button disabled={!canExport} onClick={onExport}>
        Export to CSV
      </Button>
      <Link className="kit-button kit-button--secondary kit-button--md" to={ValuationPath}>
        Stock Valuation
      </Link>
      <Menu trigger={<Button variant="primary">Add Product</Button>}>
        <MenuItem onSelect={() => { onOpen('create') }}>Simple Product</MenuItem>
        <MenuItem onSelect={() => { onOpen('variants') }}>Product with Variants</MenuItem>
        <MenuItem onSelect={() => { onOpen('attributes') }}>Manage Attributes</MenuItem>
      </Menu>
    </>
  )
}
