import { Card } from '../../kit/Card.tsx'
import { Table } from '../../kit/Table.tsx'
import { quantityText } from '../../shared/format/formatters.ts'
import type { TransferDraft } from './transferDraft.ts'
import { byDestination } from './transferLine.ts'
import { isolatedText } from '../../kit/isolatedText.ts'

// One card per destination store with what goes there.
export function DestinationCards({ draft }: { draft: TransferDraft }) {
  const groups = byDestination(draft.items)
  return (
    <>
      {groups.length === 0 ? (
        <Card title="No Destinations">
          <p>No transfer quantities have been specified. Go back and add destination quantities.</p>
        </Card>
      ) : (
        <div className="transfer-cards">
          {groups.map((group) => (
            <Card key={group.storeId} title={<>→ <bdi>{group.storeName}</bdi></>} level={3}>
              <Table label={`To ${isolatedText(group.storeName)}`}>
                <thead>
                  <tr>
                    <th scope="col">Product</th>
                    <th scope="col" className="num">Quantity</th>
                  </tr>
                </thead>
                <tbody>
                  {group.items.map((item) => (
                    <tr key={item.productId}>
                      <td>{item.description}</td>
                      <td className="num">{quantityText(item.quantity)}{item.unit && <span className="muted"> {item.unit}</span>}</td>
                    </tr>
                  ))}
                </tbody>
              </Table>
            </Card>
          ))}
        </div>
      )}
    </>
  )
}
