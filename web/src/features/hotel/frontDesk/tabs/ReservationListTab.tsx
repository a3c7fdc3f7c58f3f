import { useState } from 'react'
import { Alert } from '../../../../kit/Alert.tsx'
import { Button } from '../../../../kit/Button.tsx'
import { SearchBar } from '../../../../kit/SearchBar.tsx'
import { Table, TableHead } from '../../../../kit/Table.tsx'
import { describeError } from '../../../../platform/api/describeError.ts'
import { LoadFailedText } from '../../usePageAction.ts'
import { CheckInPanel } from '../CheckInPanel.tsx'
import { ReservationReceipt } from '../ReservationReceipt.tsx'
import { receivedMoneyText } from '../exactMoney.ts'
import { useReservations } from '../frontDeskQueries.ts'
import { reservationStatusName, type ReservationItem } from '../frontDeskReaders.ts'
import type { FrontDeskTabProps } from './frontDeskTab.ts'
import { isolatedText } from '../../../../kit/isolatedText.ts'

const PageSize = 50

// The search narrows only the page on screen.
const matches = (item: ReservationItem, search: string): boolean => {
  const wanted = search.trim().toLowerCase()
  return [item.receiptNo, item.guestName, ...item.rooms.map((room) => room.code)].some((text) => text.toLowerCase().includes(wanted))
}

export function ReservationListTab({ canUpdateIdentification }: FrontDeskTabProps) {
  const [skip, setSkip] = useState(0)
  const [search, setSearch] = useState('')
  const [opened, setOpened] = useState<{ id: number; reservationId: number } | null>(null)
  const [receipt, setReceipt] = useState<string | null>(null)
  const page = useReservations(skip)
  const items = page.data?.items ?? []
  return (
    <div className="hotel-tab">
      <SearchBar value={search} onChange={setSearch} placeholder="Search receipt, guest or room" />
      {page.isError && <Alert>{describeError(page.error, LoadFailedText)}</Alert>}
      {page.isSuccess && items.length > 0 && (
        <p>
          Showing reservations {skip + 1}–{skip + items.length}.
        </p>
      )}
      <Table label="Reservations">
        <TableHead titles={['Receipt', 'Guest', 'Arrival', 'Departure', 'Total', 'Rooms']} />
        <tbody>
          {items
            .filter((item) => matches(item, search))
            .map((item) => (
              <tr key={item.id}>
                <td>
                  <Button size="sm" aria-label={`View receipt ${isolatedText(item.receiptNo)}`} onClick={() => { setReceipt(item.receiptNo) }}>
                    {item.receiptNo}
                  </Button>
                </td>
                <td>{item.guestName}</td>
                <td>{item.checkIn.slice(0, 10)}</td>
                <td>{item.checkOut.slice(0, 10)}</td>
                <td className="num">{receivedMoneyText(item.total)}</td>
                <td>
                  {item.rooms.map((room) => (
                    <Button key={room.id} size="sm" onClick={() => { setOpened({ id: room.id, reservationId: item.id }) }}>
                      {room.code} · {reservationStatusName(room.statusId)}
                    </Button>
                  ))}
                </td>
              </tr>
            ))}
        </tbody>
      </Table>
      <div className="hotel-pager">
        <Button disabled={skip === 0} onClick={() => { setSkip(Math.max(0, skip - PageSize)) }}>
          Previous
        </Button>
        <Button disabled={page.data?.hasMore !== true} onClick={() => { setSkip(skip + PageSize) }}>
          Next
        </Button>
      </div>
      {receipt !== null && <ReservationReceipt receiptNo={receipt} onClose={() => { setReceipt(null) }} />}
      {opened && (
        <CheckInPanel
          reservedRoomId={opened.id}
          reservationId={opened.reservationId}
          canUpdateIdentification={canUpdateIdentification}
          onClose={() => {
            setOpened(null)
          }}
        />
      )}
    </div>
  )
}
