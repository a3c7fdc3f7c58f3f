import { Button } from '../../kit/Button.tsx'

export const PageSize = 50

// Pages of 50: "Next" only while a page came back full.
export function ListPager({ skip, count, onPage }: { skip: number; count: number; onPage: (skip: number) => void }) {
  return (
    <div className="clinic-pager">
      <Button size="sm" disabled={skip === 0} onClick={() => { onPage(Math.max(0, skip - PageSize)) }}>
        Previous
      </Button>
      <Button size="sm" disabled={count < PageSize} onClick={() => { onPage(skip + PageSize) }}>
        Next
      </Button>
    </div>
  )
}
