import { Table, TableHead } from '../../../kit/Table.tsx'
import { Checkbox } from '../../../kit/Checkbox.tsx'
import { roomStatusName } from '../hotelReaders.ts'
import { receivedMoneyText } from './exactMoney.ts'
import { taxModeName, type Availability, type Quote } from './frontDeskReaders.ts'

interface RoomsProps {
  availability: Availability
  selected: readonly number[]
  onToggle: (roomId: number) => void
  disabled?: boolean
}

// The rooms free for the stay, each with its readiness and nightly figures.
export function AvailableRooms({ availability, selected, onToggle, disabled = false }: RoomsProps) {
  if (availability.rooms.length === 0) return <p>No rooms are available for this stay.</p>
  return (
    <Table label="Available rooms">
      <TableHead titles={['Room', 'Room type', 'Readiness', 'Nightly price', 'Nightly tax']} />
      <tbody>
        {availability.rooms.map((room) => (
          <tr key={room.id}>
            <td>
              <Checkbox
                label={room.code}
                checked={selected.includes(room.id)}
                disabled={disabled}
                onChange={() => {
                  onToggle(room.id)
                }}
              />
            </td>
            <td>{room.roomType}</td>
            <td>{roomStatusName(room.statusId)}</td>
            <td className="num">{receivedMoneyText(room.nightlyPrice)}</td>
            <td className="num">{availability.taxExempt ? 'Exempt in quote' : receivedMoneyText(room.nightlyTax)}</td>
          </tr>
        ))}
      </tbody>
    </Table>
  )
}

// The service's figures for the chosen rooms.
export function QuoteFigures({ quote }: { quote: Quote }) {
  const taxNote = quote.taxExempt ? ' (exempt)' : quote.taxModeId === 1 ? ' (included)' : ''
  return (
    <dl className="hotel-figures" aria-label="Quote">
      <dt>Stay</dt>
      <dd>
        {quote.checkIn.slice(0, 10)} – {quote.checkOut.slice(0, 10)} · {quote.nights} nights · {quote.rooms.map((room) => room.code).join(', ')}
      </dd>
      <dt>Tax mode</dt>
      <dd>{taxModeName(quote.taxModeId)}</dd>
      <dt>Gross</dt>
      <dd>{receivedMoneyText(quote.gross)}</dd>
      <dt>Discount</dt>
      <dd>{receivedMoneyText(quote.discount)}</dd>
      <dt>Tax{taxNote}</dt>
      <dd>{receivedMoneyText(quote.tax)}</dd>
      <dt>Total</dt>
      <dd>
        <strong>{receivedMoneyText(quote.total)}</strong>
      </dd>
    </dl>
  )
}
