// The number of proposals waiting, drawn beside "Ovrin" when above 0.
export function NavBadge({ count }: { count: number }) {
  if (count <= 0) return null;
  return (
    <>
      <span class="nav-badge" aria-hidden="true">
        {count > 99 ? '99+' : count}
      </span>
      <span class="visually-hidden">{`${count} waiting`}</span>
    </>
  );
}
