import { useQuery } from '@tanstack/react-query'
import { ChevronDown } from 'lucide-react'
import { useNavigate } from 'react-router-dom'
import { Button } from '../../kit/Button.tsx'
import { Menu, MenuItem } from '../../kit/Menu.tsx'
import { PageHeader } from '../../kit/PageHeader.tsx'
import { StateMessage } from '../../kit/StateMessage.tsx'
import { Table, TableHead } from '../../kit/Table.tsx'
import { describeError } from '../../platform/api/describeError.ts'
import { dayText } from '../../shared/format/formatters.ts'
import { PurchaseDraftRows } from './drafts/PurchaseDraftRows.tsx'
import { PostingPaths } from './postingPaths.ts'
import { supplyKeys } from './queryKeys.ts'
import { SupplyService } from './supplyService.ts'

// The home of the stock posting page: the drafts on top, then the purchases.
// `visit` names each showing of the list; the drafts are read again at each one.
export function StockPurchasesScreen({ visit }: { visit: string }) {
  const navigate = useNavigate()
  const supplies = useQuery({ ...SupplyService.getSupplies.query(supplyKeys.lists()), retry: false })
  const go = (path: string) => () => { navigate(path) }
  return (
    <div className="stock-purchases">
      <PageHeader
        title="Stock Purchases"
        subtitle="Stock received from suppliers, and stock sent back."
        tools={
          <Menu trigger={<Button variant="primary" icon={<ChevronDown aria-hidden="true" size={16} />}>New</Button>}>
            <MenuItem onSelect={go(PostingPaths.newPurchase)}>New purchase — Record stock received now</MenuItem>
            <MenuItem onSelect={go(PostingPaths.newOrder)}>New purchase order</MenuItem>
            <MenuItem onSelect={go(PostingPaths.refunds)}>Supply refund — Return purchased stock to a supplier</MenuItem>
          </Menu>
        }
      />
      <PurchaseDraftRows key={visit} wizardPath={PostingPaths.newPurchase} />
      {supplies.isError ? (
        <StateMessage kind="failed" title={describeError(supplies.error, 'Unable to load the stock purchases.')} action={<Button onClick={() => void supplies.refetch()}>Try again</Button>} />
      ) : !supplies.isSuccess ? (
        <StateMessage kind="empty" title="Loading..." />
      ) : supplies.data.length === 0 ? (
        <StateMessage kind="empty" title="No stock purchases yet" />
      ) : (
        <Table label="Stock purchases">
          <TableHead titles={['Receipt #', 'Supplier', 'Date', 'Actions']} />
          <tbody>
            {supplies.data.map((supply) => (
              <tr key={supply.id}>
                <td>{supply.receiptNo || `#${String(supply.id)}`}</td>
                <td><bdi>{supply.supplier}</bdi></td>
                <td>{dayText(supply.date)}</td>
                <td>
                  <Button size="sm" variant="ghost" onClick={go(PostingPaths.detail(supply.id))}>See Details</Button>
                </td>
              </tr>
            ))}
          </tbody>
        </Table>
      )}
    </div>
  )
}
