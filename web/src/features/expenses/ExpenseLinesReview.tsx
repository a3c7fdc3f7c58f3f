import { Table } from '../../kit/Table.tsx'

// A line of an expense as it stands: read, not edited.
export interface ReviewLine {
  key: string
  category: string
  // Set on the lines of a journal, which may name the product taken from stock.
  product?: string
  quantity: number
  cost: number
  amount: number
}

interface Props {
  lines: readonly ReviewLine[]
  total: number
  money: (amount: number) => string
  withProduct: boolean
}

// The lines of an expense shown for review, and their total under them.
export function ExpenseLinesReview({ lines, total, money, withProduct }: Props) {
  return (
    <>
      <Table className="expense-lines">
        <thead>
          <tr>
            <th>Category</th>
            {withProduct && <th>Product</th>}
            <th className="num">Qty</th>
            <th className="num">Cost</th>
            <th className="num">Amount</th>
          </tr>
        </thead>
        <tbody>
          {lines.map((line) => (
            <tr key={line.key}>
              <td><bdi>{line.category}</bdi></td>
              {withProduct && <td><bdi>{line.product}</bdi></td>}
              <td className="num">{line.quantity}</td>
              <td className="num">{money(line.cost)}</td>
              <td className="num">{money(line.amount)}</td>
            </tr>
          ))}
        </tbody>
      </Table>
      <p className="expense-review__total">
        Total <strong>{money(total)}</strong>
      </p>
    </>
  )
}
